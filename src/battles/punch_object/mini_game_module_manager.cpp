/*
 * Runs one round of the mini-game: it picks the target, spawns player and target, throws punches
 * and leads to the summary. `Awake` chooses the target before `Start` spawns anything.
 * `ThrowPunch` arms the striking hand and a timer as a fallback; the damage handler then calls
 * `finishGame` when the health is gone, and the listener calls `LoseGame` when the player is out
 * of chances. Both outcomes wait out their animation and meet in `Endit`, while `Leave` skips the
 * summary.
 */
#include "battles/punch_object/mini_game_module_manager.h"

#include "battles/punch_object/mini_game_cam_controller.h"
#include "battles/punch_object/mini_game_damage_handler.h"
#include "battles/punch_object/mini_game_screens.h"
#include "battles/punch_object/mini_game_ui_listener.h"
#include "battles/punch_object/model_handler.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/resources.h"
#include "engine/tween/tween.h"
#include "framework/character/expressions_manager.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

constexpr const char* kTurnKey = "MiniGameno";
constexpr float kHandRadius = 0.4f;
constexpr float kDropDelay = 0.1f;
/// By now every clip has had its arm straight.
constexpr float kLatestContact = 0.85f;
constexpr float kCheerDelay = 1.5f, kCheerSeconds = 3, kCheerTurn = 70;
constexpr float kSulkSeconds = 4;

}  // namespace

void MiniGameModuleManager::Awake() {
    const punch_rules::Turn turn = punch_rules::TurnAt(Prefs::GetInt(kTurnKey, 1));
    Models = static_cast<models>(turn.target);
    // Stored at once, so a run that is abandoned halfway has still used up its turn.
    Prefs::SetInt(kTurnKey, turn.next);
}

void MiniGameModuleManager::Start() {
    miniGameCamController = Owner().Get<MiniGameCamController>();
    miniGameDamgeHandler = Owner().Get<MiniGameDamgeHandler>();
    miniGameUiListiner = Owner().Get<MiniGameUiListiner>();
    SpawnPlayer();
    // Until this fires, `ModelObject` is empty and the HUD has no target to show.
    Invoke(&MiniGameModuleManager::instaintiateModel, kDropDelay);
}

void MiniGameModuleManager::SpawnPlayer() {
    const Template* fighter = Resources::Load<Template>("1");
    if (!fighter) fighter = Resources::Load<Template>(kPlayerResource);
    Player =
        Instantiate(*fighter, &Owner(), [this](GameObject& body) { body.SetLocal(playerSpawnPos->Local()); });
    player1Animator = Player->GetInChildren<Animator>();
    player1Animator->SetController(*Resources::Load<AnimatorController>(kControllerResource));

    // The first bone name may be missing, and then the second has to exist.
    GameObject* hand = Player->Find(kHandNames[0]);
    sphereCollider = (hand ? *hand : Player->Require(kHandNames[1])).Add<SphereCollider>(kHandRadius);
    // Off until a punch is thrown, so that the idle hand cannot touch the target.
    sphereCollider->SetEnabled(false);
}

void MiniGameModuleManager::instaintiateModel() {
    // The array must follow the order of `models`: index 0 is the punching machine and 3 the
    // locker. `at` throws on anything beyond.
    const ModelObjects& kind = modelObjects.at(static_cast<int>(Models));
    const auto place = [this](GameObject& target) { target.SetLocal(modelSpawnPos->Local()); };
    ModelObject = Instantiate(kind.model, &Owner(), place).Get<modelHandler>();
    miniGameUiListiner->ShowTarget(kind.modelAvatar, kind.title);
}

void MiniGameModuleManager::ThrowPunch(const punch_rules::Strength& strength) {
    punch = strength;
    // Blocks `clickPunchBtn` while the punch is under way, and tells `LandMissedPunch` whether it
    // is still needed.
    isFirstHit = true;
    --hitCounter;
    sphereCollider->SetEnabled(true);
    player1Animator->SetFloat("Blend", punch.blend);
    player1Animator->CrossFade("Blend Tree", 0.08f);
    Player->GetInChildren<ExpressionsManager>()->angryExp->SetActive(true);
    Vexa::PlaySound({"sounds/swing_heavy.wav"});
    // A timer left from the punch before could land this one early.
    CancelInvoke(&MiniGameModuleManager::LandMissedPunch);
    Invoke(&MiniGameModuleManager::LandMissedPunch, kLatestContact);
}

// The run would hang on a punch that never landed, so one that the physics missed counts all the same.
void MiniGameModuleManager::LandMissedPunch() {
    if (!isFirstHit) return;
    Log::Error("The punch never touched its target.");
    ModelObject->TakePunch();
}

void MiniGameModuleManager::finishGame() {
    // Set before `HideControls`, which reads it to choose between the winning and the losing word.
    isgameWin = true;
    ModelObject->FallApart();
    miniGameUiListiner->HideControls();
    StartCoroutine(winCelebration());
}

Routine MiniGameModuleManager::winCelebration() {
    co_await Seconds(kCheerDelay);
    // Multiplying from the left turns the player about the parent's vertical axis, 70 degrees on
    // from wherever it faces.
    Tween::LocalRotate(*Player, Euler(0, kCheerTurn, 0) * Player->LocalRotation(), 0.3f);
    player1Animator->CrossFade("victroyState", 0.2f);
    for (const auto& face : Player->GetInChildren<ExpressionsManager>()->cheerExp) face->SetActive(true);
    victroyParticles->SetActive(true);
    Vexa::PlayCheer();
    co_await Seconds(kCheerSeconds);
    Endit();
}

void MiniGameModuleManager::LoseGame() {
    miniGameUiListiner->HideControls();
    player1Animator->SetBool("Defeat", true);
    Player->GetInChildren<ExpressionsManager>()->cryExp->SetActive(true);
    Vexa::PlaySound({"sounds/defeat.wav"});
    Invoke(&MiniGameModuleManager::Endit, kSulkSeconds);
}

void MiniGameModuleManager::Endit() {
    if (!isgameWin && islostFirstTime) Log::Info("Play_Outro_Not_Claimed");
    const ModelObjects& kind = modelObjects.at(static_cast<int>(Models));
    Destroy(Owner().SetActive(false));
    // The outcome is handed over by value, because the summary outlives this root.
    Vexa::ShowScreen(MiniGameSummaryTemplate({.won = isgameWin,
                                              .withoutRetry = islostFirstTime,
                                              .healthLeft = ModelHealth,
                                              .target = kind.modelAvatar}));
}

void MiniGameModuleManager::Leave() {
    Destroy(Owner().SetActive(false));
    Vexa::ReturnToSandbox();
}

}  // namespace brawn
