/*
 * Seats the two fighters of a slap level, turns it into a bonus round on request, and pays and
 * advances once it is cleared. Load::Awake clears away the cover of the scene before, and
 * Manager::Start places the player and has AIController::SetTransform choose the opponent. Get5x
 * and NoThanks both end in Manager::Reload, which brings the next scene from behind a cover that
 * outlives this one. The level, the turns left and the bonus flag are shared through GlobalValues.
 */
#include "battles/slap/stand_alone/manager.h"

#include "battles/bout/bout.h"
#include "battles/slap/canvas_manager.h"
#include "battles/slap/game_controller.h"
#include "battles/slap/global_values.h"
#include "battles/slap/slapper.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "framework/config/character_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

constexpr float kReloadSeconds = 0.8f;
constexpr int kFivefoldCoinsPerLevel = 500;

/// Under the scene's root, so that it goes when the scene does.
void Seat(GameObject& body, GameObject& scene, const GameObject& spot) {
    body.SetParent(&scene);
    body.SetPosition(spot.Position()).SetRotation(spot.Rotation());
}

}  // namespace

void Manager::Start() {
    player = Owner().GetInChildren<PlayerController>()->player;
    Seat(*player, Owner(), *duel->PlayerSpawnpoint);
    // A bonus round begun before this runs keeps its prop, and no opponent is spawned beside it.
    if (!bonus) {
        AIController& computer = *Owner().GetInChildren<AIController>();
        computer.SetTransform();
        enemy = computer.enemy;
    }
    // Hidden last, so that the spawning happens behind it.
    if (GameObject* cover = FindObjectWithTag("Loading")) cover->SetActive(false);
}

void Manager::BonusRound() {
    if (bonus) return;
    GlobalValues::isBonus = true;
    GlobalValues::TurnLeft = GlobalValues::kBonusSlaps;
    Destroy(enemy);

    const std::string& name = names[Random::Range(0, int(names.size()))];
    const CharacterInfo& prop = *Resources::Load<CharacterInfo>(kSlapProps + name);
    GameObject& table = FindObjectWithTag("Table")->SetActive(false);
    bonus = Owner().AddChild(prop.characterPrefab, table.LocalPosition());
    duel->canvasmanager->Introduce(Vexa::CurrentCharacter(), prop);
    duel->canvasmanager->SlapPanel->SetActive(true);
}

void Manager::Reload() {
    GameObject& cover = Owner().Require("LoadCanvas");
    // Detached, the cover survives the destruction of the scene below. The delayed call sits on
    // its canvas and holds its own copy of the template, since this manager will be gone when it
    // fires.
    cover.SetParent(nullptr);
    cover.Child(0).SetActive(true);
    cover.Get<Canvas>()->Invoke([next = firstScene] { Instantiate(next); }, kReloadSeconds);
    Destroy(Owner().SetActive(false));
}

void AIController::SetTransform() {
    const Manager& manager = *Owner().GetInParent<Manager>();
    GameObject& scene = manager.Owner();
    GameController& duel = *manager.duel;
    GlobalValues::isBonus = false;

    std::string name = Prefs::GetString("Retry", "Null");
    // Cleared at once, so that a retry names the opponent for one level only. A name without a
    // resource gives way to a random one: a scene called "Abc_1" yields "Abc1" to "Abc4".
    Prefs::SetString("Retry", "Null");
    if (!Resources::Load<CharacterInfo>(kSlapOpponents + name)) {
        name = scene.name.substr(0, 3) + std::to_string(Random::Range(1, kOpponents + 1));
    }
    const CharacterInfo& opponent = *Resources::Load<CharacterInfo>(kSlapOpponents + name);

    enemy = Bout::Spawn(opponent, Owner(), Vec3{0}, 0, duel.playerTwoController);
    enemy->name = name;
    enemy->Add<Enemy>().Body().SetBool("WaitForSlap", true);
    Seat(*enemy, scene, *duel.EnemySpawnPoint);
    duel.canvasmanager->Introduce(Vexa::CurrentCharacter(), opponent);
    Vexa::SetPlayer2(opponent);
}

void Load::Awake() {
    const GameObject& scene = *Owner().Parent();
    Scenes::VisitObjects([&](GameObject& object) {
        if (object.name == "LoadCanvas" && !object.IsChildOf(scene)) Destroy(object);
    });
    // The first loader marks its own object and sets the turn; a later one that finds a marker
    // adopts that object and leaves the turn as it is.
    if (const DontDestroy* marker = FindComponent<DontDestroy>()) {
        des = marker->Owner();
        return;
    }
    des->Add<DontDestroy>();
    GameController::CurrentTurn = "Player";
}

void CanvasManager::Get5x() {
    if (!CompletePanel->IsActive()) return;
    // Paid before NoThanks raises the level: clearing level 3 adds 3 * 500 = 1500 coins. NoThanks
    // also hides the panel, so a second tap on either button does nothing.
    GameConstants::AddToIntPref(integerPref::Coins, GlobalValues::Level * kFivefoldCoinsPerLevel);
    GlobalValues::Coins = GameConstants::GetIntPref(integerPref::Coins);
    Vexa::PlayCoinSound();
    NoThanks();
}

void CanvasManager::NoThanks() {
    if (!CompletePanel->IsActive()) return;
    Prefs::SetInt("Level", ++GlobalValues::Level);
    CompletePanel->SetActive(false);
    Owner().GetInParent<Manager>()->Reload();
}

}  // namespace brawn
