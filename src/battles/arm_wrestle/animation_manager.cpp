/*
 * Turns the tap bar's events and lead into animation, sound and camera moves. Start hooks the
 * bar's four events: the start sets both wrestlers going, each tap adds a heave, and either result
 * runs Finish, a coroutine that plays the ending in timed steps. In between, Update eases the
 * shown lead towards the bar's and feeds it to the two bodies with opposite signs. Both wrestlers
 * must exist before Start; GameManager and LevelManager spawn them in Awake.
 */
#include "battles/arm_wrestle/animation_manager.h"

#include "battles/arm_wrestle/game_manager.h"
#include "battles/arm_wrestle/tap_bar_controller.h"
#include "battles/bout/emoji_spawner.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera_shake.h"
#include "engine/tween/tween.h"
#include "framework/character/expressions_manager.h"
#include "framework/effects/effects.h"
#include "framework/hub/vexa.h"

namespace brawn::arm_wrestle {
namespace {

/// A tap throws the arms further than it moves the bar, so that each one shows.
constexpr float kHeave = 0.16f;
/// Shares of the way, a second.
constexpr float kHeaveDecay = 9, kFollowRate = 24;
/// Whoever trails by more than this is in tears.
constexpr float kDesperate = 0.55f;
constexpr int kEffortNotes = 6;
constexpr int kTapsPerGrunt = 7;
constexpr float kSweatPeriod = 0.7f;
/// The wrestlers stoop and the bar is just above them, so their emojis start low.
constexpr Vec3 kEmojiAnchor{0, -0.3f, -0.08f};
/// In the winning and losing clips: until the hands land, and from then until they let go.
constexpr float kSlamSeconds = 0.2f, kPinSeconds = 0.7f;
constexpr float kCloseShot = 0.9f, kWideShot = 1.3f;
/// The player pins on the far side of the table, so the camera cranes up to see the hands land.
constexpr Vec3 kOverTheTable{36, -24, 0};
/// Round to the front of the winner.
constexpr Vec3 kOnThePlayer{12, -36, 0}, kOnTheEnemy{12, 0, 0};

Vec3 Brow(const GameObject& body) {
    return body.Require("Head").Position() + kUp;
}

void Trigger(const GameObject& body, const char* name) {
    if (auto* animator = body.Get<Animator>()) return animator->SetTrigger(name);
    Log::Info("Anim not Found");
}

void Strain(GameObject& body, float lead) {
    body.Get<Animator>()->SetFloat("Lead", lead);
    body.Get<ExpressionsManager>()->cryExp->SetActive(lead < -kDesperate);
}

}  // namespace

void AnimationManager::Start() {
    Log::Info("Got PLayer Reference");
    Log::Info("Got Enemy Reference");
    Log::Info("Got Reference to current Player: {} against {}", gameManager->player->name,
              enemyManager->enemy->name);
    TapBarController& bar = *gameManager->tapBarController;
    bar.onStarted.Subscribe(*this, &AnimationManager::OnStarted);
    bar.onTap.Subscribe(*this, &AnimationManager::OnTap);
    bar.onMaxValueReached.Subscribe(*this, [this] { StartCoroutine(Finish(true)); });
    bar.onMinValueReached.Subscribe(*this, [this] { StartCoroutine(Finish(false)); });

    EmojiSpawner& emojis = AddEmojiSpawner(Owner());
    emojis.player = gameManager->player->AddChild("EmojiAnchor", kEmojiAnchor);
    emojis.opponent = enemyManager->enemy->AddChild("EmojiAnchor", kEmojiAnchor);
    enemyManager->enemy->Get<ExpressionsManager>()->introExp->SetActive(true);
    Tween::Scale(cameraBoom->SetLocalScale(1.5f), 1, 1.1f);
}

void AnimationManager::OnStarted() {
    for (const Ref<GameObject>& body : {gameManager->player, enemyManager->enemy}) {
        body->Get<Animator>()->SetTrigger("Wrestle");
        body->Get<ExpressionsManager>()->angryExp->SetActive(true);
    }
    Vexa::PlaySound({"sounds/announcer/fight.wav"});
    // The opening zoom takes 1.1 seconds. If the player starts sooner, two tweens would otherwise
    // pull at the boom's scale at once.
    Tween::KillAll(*cameraBoom);
    Tween::Scale(*cameraBoom, kCloseShot, 0.5f);
    InvokeRepeating(&AnimationManager::Sweat, kSweatPeriod, kSweatPeriod);
}

void AnimationManager::OnTap() {
    heave_ = kHeave;
    // Maps a lead of -1 to 1 onto a share of 0 to 1, which picks one of effort_0 to effort_5. An
    // even bar gives 0.5 * 6 = 3; a full one would give 6, so the next line holds it at 5.
    const float share = (gameManager->tapBarController->Lead() + 1) / 2;
    const int note = std::min(static_cast<int>(share * kEffortNotes), kEffortNotes - 1);
    Vexa::PlaySound({"sounds/effort_" + std::to_string(note) + ".wav"});
    if (++taps_ % kTapsPerGrunt == 0) Vexa::PlaySquatSound();
    CameraShake::Shake(0.04f, 0.12f);
}

// Whoever is behind sweats, judged by the eased lead and not the bar's own. At exactly 0 it is the
// player.
void AnimationManager::Sweat() {
    effects::PlayAt(effects::Sweat(), Brow(lead_ > 0 ? *enemyManager->enemy : *gameManager->player), 0.5f);
}

void AnimationManager::Update() {
    const TapBarController& bar = *gameManager->tapBarController;
    // The bar clears gameStarted before it raises a result, so this falls silent before Finish
    // takes over. Otherwise Strain would go on setting cryExp each frame and dry the loser's tears
    // whenever the lead shown was above -0.55.
    if (!bar.gameStarted) return;
    // The cap matters near the end: with the bar at 0.95 and a fresh heave of 0.16, the arms aim
    // for 1 and not 1.11. The heave decays only afterwards, so a new tap counts in full once.
    lead_ = Lerp(lead_, std::min(bar.Lead() + heave_, 1.0f), kFollowRate * Time::DeltaTime());
    heave_ = Lerp(heave_, 0.0f, kHeaveDecay * Time::DeltaTime());
    Strain(*gameManager->player, lead_);
    Strain(*enemyManager->enemy, -lead_);
}

// The hands land after 0.2 seconds and the winner cheers after 0.9. GameManager waits 3.5 seconds
// from the same event before it moves on, so longer steps here eat into the celebration.
Routine AnimationManager::Finish(bool won) {
    // Ends the repeating Sweat, which OnStarted set going with no end of its own.
    CancelInvoke();
    Trigger(*gameManager->player, won ? "PlayerWin" : "PlayerLose");
    Trigger(*enemyManager->enemy, won ? "EnemyLose" : "EnemyWin");
    const Ref<GameObject> winner = won ? gameManager->player : enemyManager->enemy;
    const Ref<GameObject> loser = won ? enemyManager->enemy : gameManager->player;
    Vexa::PlaySound({"sounds/swing_heavy.wav"});
    if (won) Tween::LocalRotate(*cameraBoom, Euler(kOverTheTable), kSlamSeconds);
    co_await Seconds(kSlamSeconds);

    Vexa::PlaySound({"sounds/hit_crushing.wav"});
    CameraShake::Shake(0.35f, 0.4f);
    effects::PlayAt(effects::HitSpark(), loser->Require("RightFingers").Position(), 0.7f);
    loser->Get<ExpressionsManager>()->cryExp->SetActive(true);
    co_await Seconds(kPinSeconds);

    for (const Ref<GameObject>& cheer : winner->Get<ExpressionsManager>()->cheerExp) cheer->SetActive(true);
    Vexa::PlaySound({won ? "sounds/announcer/win.wav" : "sounds/announcer/lose.wav"});
    Tween::Scale(*cameraBoom, kWideShot, 0.6f);
    Tween::LocalRotate(*cameraBoom, Euler(won ? kOnThePlayer : kOnTheEnemy), 0.6f);
    if (won) effects::PlayAt(effects::Confetti(), winner->Position());
}

}  // namespace brawn::arm_wrestle
