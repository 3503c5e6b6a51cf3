/*
 * Builds the hub's table of screens, with a template for each slot that is set. The bout templates
 * are made first, because both the loading screen and the main menu depend on them. Two screens
 * are wrapped on the way in: the main menu gains the date screens, and the battle HUD gains a
 * drone. Wrapping replaces a template's build function with one that runs the old one and then
 * adds to the result.
 */
#include "content/config/screens.h"

#include "battles/fight/default_battle_gui.h"
#include "battles/loading/default_loading_battle_screen.h"
#include "battles/versus/default_outro_cutscene.h"
#include "battles/versus/default_versus_menu.h"
#include "content/bouts/arm_wrestle.h"
#include "content/bouts/slap.h"
#include "content/bouts/sumo.h"
#include "content/bouts/twerk.h"
#include "content/characters/free_roam.h"
#include "content/dates/dates.h"
#include "content/debug/debug_tools.h"
#include "meta/after_battle/lose_screen.h"
#include "meta/after_battle/win_screen.h"
#include "meta/challenges/challenge_summaries.h"
#include "meta/challenges/challenges_menu.h"
#include "meta/challenges/default_drone.h"
#include "meta/cutscenes/default_trial_cutscene.h"
#include "meta/cutscenes/morph_cutscene.h"
#include "meta/header/default_header_menu.h"
#include "meta/header/messages.h"
#include "meta/home/default_main_menu.h"
#include "meta/intro/texture_intro_screen.h"
#include "meta/levels/default_levels_menu.h"
#include "meta/levels/default_mode_selection_menu.h"
#include "meta/options/default_options_screen.h"
#include "meta/selection/default_player_selection_menu.h"
#include "meta/wheel/spinning_wheel.h"

namespace brawn {

namespace {

// A bout that is given no template here leaves its member at the default, and the menu flags in
// `Screens` are read from these same members.
BoutTemplates Bouts() {
    BoutTemplates bouts;
    bouts.TwerkMode = TwerkTemplate();
    bouts.slapMode = SlapModeTemplate();
    bouts.sumoMode = SumoTemplate();
    bouts.ArmWrestle = ArmWrestleTemplate();
    return bouts;
}

/// The HUD, with the drone that shows a challenge's conditions.
Template WithDrone(Template hud) {
    // The old build function is copied into the capture, since the assignment replaces
    // `hud.build`. Capturing `hud` by reference would call the new function and dangle after the
    // return.
    hud.build = [buildHud = hud.build](GameObject& root) {
        buildHud(root);
        // The drone can be set only after `buildHud` has run, because the `BattleGUI` must already
        // be on the root.
        root.Get<BattleGUI>()->drone = DroneTemplate();
    };
    return hud;
}

}  // namespace

GameGUI Screens() {
    GameGUI gui;
    gui.headerMenu = HeaderMenuTemplate();
    gui.alertMessage = AlertMessageTemplate();
    gui.incomeMessage = IncomeMessageTemplate();
    gui.morphCutscene = MorphCutsceneTemplate();
    gui.trialCutscene = TrialCutsceneTemplate();
    gui.outroCutscene = OutroCutsceneTemplate();
    gui.versusScreen = VersusMenuTemplate();
    gui.versusModeAfterBattleScreen = WinScreenTemplate();
    gui.versusModeAfterBattleLoseScreen = LoseScreenTemplate();
    gui.introScreen = IntroScreenTemplate();
    const BoutTemplates bouts = Bouts();
    gui.loadingBattleScreen = LoadingBattleScreenTemplate(bouts);
    // Each flag is taken from the template itself, so the menu needs no second list of bouts to be
    // kept in step with the loading screen's.
    gui.mainMenuScreen = WithDateScreens(MainMenuTemplate({.slap = bool{bouts.slapMode},
                                                           .sumo = bool{bouts.sumoMode},
                                                           .armWrestle = bool{bouts.ArmWrestle},
                                                           .twerk = bool{bouts.TwerkMode}}));
    gui.optionsScreen = OptionsScreenTemplate();
    gui.modeSelectionScreen = ModeSelectionMenuTemplate();
    gui.levelModeScreen = LevelsMenuTemplate();
    gui.playerSelectionScreen = PlayerSelectionTemplate(FreeRoamController());
    gui.spinningWheelScreen = SpinningWheelTemplate();
    gui.battleGUI = WithDrone(BattleGUITemplate());
    gui.challangeMenuScreen = ChallangesMenuTemplate();
    gui.challangePassedScreen = ChallangePassedTemplate();
    gui.challangeFailedScreen = ChallangeFailedTemplate();
    gui.debugFunction = DebugFunctionsTemplate(DebugTools());
    return gui;
}

}  // namespace brawn
