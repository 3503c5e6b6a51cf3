/*
 * Lists the tools of the debug panel and supplies the actions that need more than one call. Each
 * entry pairs a name with a function, which does its work only when it is run. A tool may show a
 * piece alone in a window, start a full screen through the hub, open the workbench or call an
 * opener of its own. Starting a recorded fight differs in that it changes the shared
 * configuration.
 */
#include "content/debug/debug_tools.h"

#include "battles/tutorial/default_game_tutorial.h"
#include "content/bouts/old_slap_scene.h"
#include "content/bouts/tap_bar_sumo.h"
#include "content/debug/workbench.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_utilities/ability_video_player.h"
#include "framework/ui_utilities/fps_display.h"
#include "meta/after_battle/summary_star_system.h"
#include "meta/cutscenes/player_change_cutscene.h"
#include "meta/debug/testing_buttons.h"
#include "meta/home/default_main_menu.h"
#include "meta/network/network_screens.h"
#include "meta/replay/default_replay_gui.h"
#include "services/ad_testing/ad_test_panels.h"
#include "services/promotion/ad_widgets.h"
#include "services/review/rate_dialog.h"

namespace brawn {
namespace {

constexpr int kShownStars = 3;

/// A piece that normally sits inside another screen, alone in a window.
GameObject& Showcase(std::string title, Vec2 size, const Template& piece) {
    // The root holds the canvas and the window, but the caller gets the instance of the piece
    // inside. Closing destroys the root, and what lies below it goes too.
    GameObject& root = CreateObject("Showcase");
    root.Add<Canvas>(sorting::kDebug);
    // A `Ref` is captured, not a plain reference, because the button can be pressed long after
    // this function has returned.
    const kit::Operation<> close{"CloseShowcase", [root = Ref<GameObject>{root}] { Destroy(root); }};
    const kit::DialogParts dialog = kit::Dialog(root, std::move(title), size, close, palette::kVideo);
    return Instantiate(piece, &*dialog.content);
}

void ShowStarSummary() {
    GameObject& stars = Showcase("Stars", {960, 1000}, SummaryStarsTemplate());
    // After its first frame, which hides what has not been earned.
    Vexa::DelayLocalAction(
        [stars = Ref<GameObject>{stars}] {
            // The window may have been closed during the wait, so the reference is tested before
            // it is used. The search covers children too, so the summary need not sit on the top
            // object of the piece.
            if (SummaryStarSystem* summary = stars ? stars->GetInChildren<SummaryStarSystem>() : nullptr)
                summary->showStars(kShownStars);
        },
        1);
}

void StartScreen(const Template& screen) {
    // The template's own name doubles as the name that the hub is given.
    Vexa::StartScreen(screen, screen.name);
}

/// From now on every fight carries the recorder, whose playback can write a frame to the state log, and one
/// starts at once.
void StartRecordedFight() {
    // These settings have to be in place before the fight is started below.
    Vexa::config.gameGUI.replayTools = ReplayToolsTemplate();
    Vexa::config.networkOptions.synchronizationAction = NetworkSynchronizationAction::PlaybackTool;
    Vexa::config.networkOptions.logVariables = true;
    // With no home screen there is no fight to start from here, but the settings stay set for the
    // next one.
    if (DefaultMainMenu::instance) DefaultMainMenu::instance->DebugBtn();
}

}  // namespace

std::vector<DebugEntry> DebugTools() {
    return {
        {"TestingButtons", OpenTestingButtons},
        {"TestingAds", [] { Instantiate(TestingAdsTemplate()); }},
        {"PluginCallbacksTest", OpenPluginCallbacksTest},
        {"RateDialog", [] { Instantiate(RateDialogTemplate()); }},
        {"RateNotice", [] { Instantiate(RateNoticeTemplate()); }},
        {"CrossPromotion",
         [] {
             // The slide is made inside the function, so asking for the list of tools builds no
             // window and no template.
             Showcase("More games", {1000, 560}, CrossPromotionSlide({"brawn.slap"}, "Slap Kings", "slap"));
         }},
        {"CoinsForVideo",
         [] {
             Showcase("Free coins", {700, 760}, CoinsForVideoCard());
         }},
        {"StarSummary", ShowStarSummary},
        {"WeaponMasterUI", [] { OpenWorkbench(WorkbenchTool::ClipBrowser); }},
        {"AnimationTesting", [] { OpenWorkbench(WorkbenchTool::Layers); }},
        {"TestDissolveScript", [] { OpenWorkbench(WorkbenchTool::Dissolve); }},
        {"CameraControl", [] { OpenWorkbench(WorkbenchTool::Camera); }},
        {"testpop", [] { OpenWorkbench(WorkbenchTool::Pop); }},
        {"OldSlapScene", OpenOldSlapScene},
        {"OldSlapBonusLevel", OpenOldSlapBonusLevel},
        {"TapBarSumo", OpenTapBarSumo},
        {"NetworkOptions", [] { StartScreen(NetworkOptionsScreenTemplate()); }},
        {"RoomMatch", [] { StartScreen(RoomMatchScreenTemplate()); }},
        {"BluetoothHost", [] { StartScreen(BluetoothHostGameScreenTemplate()); }},
        {"BluetoothJoin", [] { StartScreen(BluetoothJoinGameScreenTemplate()); }},
        {"ReplayTools", StartRecordedFight},
        {"FirstFightLesson", DefaultGameTutorial::StartTutorialFight},
        {"AbilityPreview", ShowAbilityPreview},
        {"FPSDisplay", ToggleFpsReadout},
        {"PlayerChangeCutScene", OpenPlayerChangeCutScene},
    };
}

}  // namespace brawn
