/*
 * Opens a self-contained slap duel outside the usual flow. Open() registers the opponents and
 * props as resources, clears away the current screen, sets the stage and both fighters, and only
 * then instantiates the scene. BuildScene() puts the duel, its panels, the table and the player
 * under one root, and gives the manager a template of this same scene to start again from.
 */
#include "content/bouts/old_slap_scene.h"

#include "battles/bout/bout.h"
#include "battles/slap/canvas_manager.h"
#include "battles/slap/game_controller.h"
#include "battles/slap/slapper.h"
#include "battles/slap/stand_alone/manager.h"
#include "content/bouts/bonus_props.h"
#include "content/bouts/slap.h"
#include "content/bouts/slap_set.h"
#include "content/characters/opponents.h"
#include "engine/render/build_model.h"
#include "engine/scene/resources.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

constexpr const char* kSceneName = "CITY";

void RegisterCast() {
    const std::vector<CharacterInfo> locals = LeagueOpponents(static_cast<Leagues>(1));
    for (int n = 1; n <= AIController::kOpponents; ++n) {
        // Keys take the first three letters of the scene's name and a number from 1, as in "CIT1"
        // after the prefix. `at` throws if the league has fewer than kOpponents characters.
        Resources::Register(kSlapOpponents + std::string{kSceneName, 3} + std::to_string(n),
                            locals.at(n - 1));
    }
    for (const std::string& name : Manager::names) {
        CharacterInfo prop;
        prop.characterName = name;
        prop.characterPrefab = BonusPropTemplate(name);
        prop.profilePictureSmall = BonusPropPicture(name);
        Resources::Register(kSlapProps + name, prop);
    }
}

// Declared ahead because BuildScene() hands out this template, and the template in turn points to
// BuildScene().
Template OldSlapScene();

void BuildScene(GameObject& root) {
    auto& manager = root.Add<Manager>();
    GameController& duel = AddSlapDuel(root);
    manager.duel = duel;
    manager.firstScene = OldSlapScene();
    AddStandAlonePanels(root, duel);
    // The lesson is kept for the league's first duel.
    duel.canvasmanager->TutorialGirlImage = nullptr;

    Bout::BuildStage(root);
    root.AddChild(slap_set::WoodTable()).tag = "Table";
    root.AddChild("AIController").Add<AIController>();
    root.AddChild("Load").Add<Load>().des = root.AddChild("Kept");

    auto& controller = root.AddChild("PlayerController").Add<PlayerController>();
    // Relies on AddSlapDuel() having run, since the animator comes from the duel it returned.
    controller.player = Bout::SpawnPlayer(controller.Owner(), Vec3{0}, 0, duel.playerOneController);
    duel.player = controller.player->Add<Player>();
}

Template OldSlapScene() {
    return {kSceneName, BuildScene};
}

Manager& Open() {
    RegisterCast();
    Vexa::TearDownForBattle(GamePlay::SlapMode);
    Vexa::HideScreen(Vexa::currentScreen);
    // Must precede the instantiation, as BuildScene() raises the stage. The list of stages must
    // not be empty.
    Vexa::SetStage(Vexa::config.stages.front());
    // A restart goes on to the league's duel, which needs both.
    Vexa::SetPlayer1(Vexa::CurrentCharacter());
    Vexa::SetPlayer2(LeagueOpponents(Leagues::Beginner).front());
    return *Instantiate(OldSlapScene()).Get<Manager>();
}

}  // namespace

void OpenOldSlapScene() {
    Open();
}

void OpenOldSlapBonusLevel() {
    Open().BonusRound();
}

}  // namespace brawn
