// How the duel's blows look and sound.

#include "battles/twerk/stats_manager.h"
#include "battles/twerk/twerk_battle.h"
#include "battles/twerk/twerk_game_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera_shake.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "framework/character/expressions_manager.h"
#include "framework/effects/effects.h"
#include "framework/fight/particle_effects_player.h"
#include "framework/hub/vexa.h"
#include "framework/palette.h"
#include "framework/vibration.h"

namespace brawn {
namespace {

// In seconds. A flag is up for just long enough that the animator sees it.
constexpr float kFlagTime = 0.01f;
// Bump waits out the flag, the wind-up and the lunge: 0.01 + 0.4 + 0.2 = 0.61 seconds in all.
constexpr float kWindUp = 0.4f;
constexpr float kLunge = 0.2f;
constexpr float kReeling = 1.3f;
constexpr float kFlight = 0.5f;
constexpr float kTurn = 0.2f;

/// The way that each faces for the victory dance.
constexpr float kPlayerDanceYaw = -160, kEnemyDanceYaw = 222.4f;
/// Where the seats meet: behind the victim's mark, on the camera's side.
constexpr float kContactBehind = 0.9f;
constexpr Vec3 kContactOffset{0, 2.9f, -0.6f};

enum class Mood { Calm, Fierce, Hurt, Glad };

// Sets all three kinds of face on every call, so a new mood replaces the old one and Calm clears
// them all. The dancer must have an ExpressionsManager with its faces filled in.
void SetMood(GameObject& dancer, Mood mood) {
    const ExpressionsManager& faces = *dancer.Get<ExpressionsManager>();
    faces.angryExp->SetActive(mood == Mood::Fierce);
    faces.cryExp->SetActive(mood == Mood::Hurt);
    for (const Ref<GameObject>& cheer : faces.cheerExp) cheer->SetActive(mood == Mood::Glad);
}

// The dancer is taken by value because the coroutine still needs it after the wait. `flag` is a
// bare pointer and has to outlive the wait too, as a literal does.
Routine Raise(Ref<GameObject> dancer, const char* flag, float seconds) {
    dancer->Get<Animator>()->SetBool(flag, true);
    co_await Seconds(seconds);
    dancer->Get<Animator>()->SetBool(flag, false);
}

void Play(const char* sound) {
    Vexa::PlaySound({sound});
}

}  // namespace

Routine TwerkGameManager::Bump(Ref<GameObject> attacker) {
    CutTo(ShotsOf(*attacker).bump);
    SetMood(*attacker, Mood::Fierce);
    Play("sounds/twerk_wind_up.wav");
    co_await Raise(attacker, "punch", kFlagTime);
    co_await Seconds(kWindUp);
    Play("sounds/swing_heavy.wav");
    co_await Seconds(kLunge);
}

void TwerkGameManager::ShowImpact(const GameObject& victim, bool floors) {
    // With the victim at the origin and its forward at (0, 0, 1), the contact is (0, 2.9, -1.5).
    // The offset is in world axes and does not turn with the victim.
    const Vec3 contact = victim.Position() - victim.Forward() * kContactBehind + kContactOffset;
    effects::PlayAt(HitEffect, contact, floors ? 1 : 0.6f);
    CameraShake::Shake(floors ? 0.5f : 0.22f);
    Vibration::Vibrate();
    Vexa::PlayHit();
    Play("sounds/twerk_boing.wav");
}

Routine TwerkGameManager::Stagger(Ref<GameObject> victim) {
    SetMood(*victim, Mood::Hurt);
    co_await Raise(victim, "hit_2", kFlagTime);
    co_await Seconds(kReeling);
    // Both are calmed, since the attacker still wears the fierce face from Bump.
    SetMood(*player, Mood::Calm);
    SetMood(*enemy_, Mood::Calm);
    CutTo(nullptr);
}

// `winner` and `loser` have to agree with IsWin: faces and animations go by the arguments, but the
// verdict, the text that is hidden and the yaw of the dance go by the flag.
Routine TwerkGameManager::KnockOut(Ref<GameObject> winner, Ref<GameObject> loser) {
    uiManager->pauseButton->SetActive(false);
    CutTo(ShotsOf(*winner).knockOut);
    SetMood(*loser, Mood::Hurt);
    Play("sounds/announcer/ko.wav");
    // Added before the fall starts, so that it is there to hear the "Landed" event.
    loser->Add<TwerkDancer>();
    loser->Get<Animator>()->applyRootMotion = true;
    co_await Raise(loser, "hit_3", kFlight);
    co_await Seconds(kTurn);

    PowerBarInstantiated->Owner().SetActive(false);
    (IsWin ? Stats->EnemyTextAnim : Stats->PlayerTextAnim)->Owner().SetActive(false);
    Text& verdict = *uiManager->verdict;
    verdict.text = IsWin ? "Knockout!" : "Floored!";
    verdict.color = IsWin ? palette::kCoin : palette::kDanger;
    verdict.Owner().SetActive(true);
    SetMood(*winner, Mood::Glad);
    winner->Get<Animator>()->SetBool("dance", true);
    Tween::Rotate(*winner, Euler(0, IsWin ? kPlayerDanceYaw : kEnemyDanceYaw, 0), kTurn);
    if (IsWin) effects::PlayAt(effects::Confetti(), winner->Position()).SetParent(&Owner());
}

// Compares addresses, so it needs the dancer's own object; whatever is not the player counts as
// the enemy.
const TwerkGameManager::Shots& TwerkGameManager::ShotsOf(const GameObject& dancer) const {
    return &dancer == player.Get() ? playerShots : enemyShots;
}

void TwerkGameManager::CutTo(Ref<GameObject> shot) {
    // The old shot goes off before the new one comes on, so two are not up together. Null just
    // ends the current shot.
    if (shot_) shot_->SetActive(false);
    shot_ = shot;
    if (shot_) shot_->SetActive(true);
}

// Driven by the clip's event and not by KnockOut's waits, so the dust, the stun effect and the
// thud keep time with the body.
void TwerkDancer::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name != "Landed") return;
    effects::PlayAt(effects::DustPuff(), Owner().Position(), 0.9f);
    ParticleEffectsPlayer::On(Owner()).stunEffect->SetActive(true);
    CameraShake::Shake(0.3f);
    Play("sounds/fall.wav");
}

}  // namespace brawn
