/*
 * Runs the sumo bout step by step, from the first tap until the clock is out. While there is no
 * `Parent`, fixed steps go to the run-up; the collision then joins both wrestlers under one body,
 * and from there the steps push that body along x instead. The player pushes towards lower x and
 * the boss towards higher x, so the gauge, the edge checks and the animation all read one position
 * or velocity. The clock runs through both phases once a tap has set `timerOn`.
 */
#include "battles/bout/emoji_spawner.h"
#include "battles/sumo/sumo_fight.h"
#include "battles/sumo/sumo_sound_manager.h"
#include "battles/tutorial/slap_mode_tutorial.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera_shake.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/character/expressions_manager.h"
#include "framework/effects/effects.h"
#include "framework/vibration.h"

namespace brawn {
namespace {

/// At the first level the forces balance at five taps a second. With these a sixth is worth about five units
/// over the bout.
constexpr float kPairMass = 1;
constexpr float kPairDrag = 3.2f;

constexpr float kHintAfterSeconds = 0.5f;
constexpr float kLongPushSeconds = 0.3f;
constexpr Vec3 kBellyHeight{0, 3.6f, 0};

// At or under this speed along x the animators keep the state they had, so a pair near balance
// does not flicker between advancing and backing.
constexpr float kLeastDrive = 0.1f;
constexpr float animUpperThreshold = 1;
constexpr float animLowerThreshold = 0.8f;
constexpr float kFastestFeet = 2.8f;

/// The coach is still pointing at the upgrade cards, and one pointing hand at a time is enough.
bool CoachOnUpgrades() {
    const Ref<SlapMode_Tutorial> lesson = SlapMode_Tutorial::instance;
    return lesson && lesson->Tutorial1 && lesson->Tutorial1->IsActiveInHierarchy();
}

}  // namespace

void TriggerDetector::OnCollisionEnter(Collider& other) {
    if (other.Owner().tag != kEnemyTag || !SumoFight::Instance) return;
    SumoFight::Instance->initialPlayersCollision = true;
    SumoFight::Instance->InitialCollision();
}

void SumoFight::FixedUpdate() {
    if (!startFight) return;
    if (Parent) {
        Push(Input::PointerDown());
        emojis->SpawnEmoji(Parent->Position().x <= MidPoint());
    } else {
        if (!startSumoFightTest) FingerTutorial->SetActive(!CoachOnUpgrades());
        RunUp(Input::PointerDown() && startSumoFightTest);
    }
    if (timerOn) CountDown();
}

// The boss is driven on every step after the first tap, the player only on steps with a tap.
// `std::exchange` hands back the old flag, so `triggerClock` is set by the first tap alone, while
// the gauge returns to its middle on each one.
void SumoFight::RunUp(bool tapped) {
    if (tapped) {
        if (!std::exchange(timerOn, true)) triggerClock = true;
        playerAnim->SetBool(SumoForwardHash, true);
        bossAnim->SetBool(SumoForwardHash, true);
        slider->Owner().SetActive(true);
        slider->maxValue = glm::distance(leftConstraint->Position(), rightConstraint->Position());
        slider->SetValue(slider->maxValue / 2);
        sliderAnim->Play("SumoTap");
        Invoke(&SumoFight::disableHandTut, 1);
        playerRB->AddForce(Player->Forward() * pForce);
    }
    if (timerOn) bossRB->AddForce(Boss->Forward() * pForce);
}

void SumoFight::disableHandTut() {
    FingerTutorial->SetActive(false);
}

void SumoFight::InitialCollision() {
    if (Parent) return;
    Vibration::Vibrate();
    Parent = Owner().AddChild("Parent").SetPosition((Player->Position() + Boss->Position()) / 2.0f);
    for (GameObject* wrestler : {Player.Get(), Boss.Get()}) {
        wrestler->SetParent(Parent.Get());
        // Frozen, the two take no motion from their own bodies: from here the shared body's
        // velocity carries them.
        wrestler->Get<Rigidbody>()->constraints = Rigidbody::FreezeAll;
        wrestler->Get<Animator>()->SetBool(RunEndHash, true);
        wrestler->Get<ExpressionsManager>()->angryExp->SetActive(true);
        effects::PlayAt(effects::DustPuff(), wrestler->Position());
    }
    parentRb = Parent->Add<Rigidbody>();
    parentRb->constraints = Rigidbody::FreezePositionY;
    parentRb->mass = kPairMass;
    parentRb->horizontalDrag = kPairDrag;

    virtualCamera->lookAt = Parent;
    leftConstraint->SetActive(true);
    rightConstraint->SetActive(true);
    effects::PlayAt(effects::HitSpark(), Parent->Position() + kBellyHeight + kForward * 1.5f, 1.4f);
    sounds->ClashSound();
    CameraShake::Shake(0.4f);
}

void SumoFight::Push(bool tapped) {
    const float x = Parent->Position().x;
    slider->SetValue(std::abs(x - leftConstraint->Position().x));

    // The stop comes before the forces, so that whoever is at the edge can still push off it.
    const bool bossAtEdge = x < rightLimit;
    const bool playerAtEdge = x > leftLimit;
    // At the player's edge the pair is halted on each step and the boss's force is held back, so
    // only a tap adds force. At the boss's edge it is halted only by a tap, which then adds no
    // force, and the boss's shove still acts.
    if (playerAtEdge || (tapped && bossAtEdge)) parentRb->velocity = Vec3{0};
    if (tapped) {
        sounds->SimplePushSound();
        Vibration::VibratePop();
        timeBetweenClicks = 0;
        sliderAnim->Play("SumoTap");
        effects::PlayAt(effects::DustPuff(), Player->Position(), 0.45f);
        if (!bossAtEdge) parentRb->AddForce(-kRight * pForce);
    }
    if (!playerAtEdge) parentRb->AddForce(kRight * oForce * footing);

    timeBetweenClicks += Time::DeltaTime();
    longTapDelay += Time::DeltaTime();
    AnimatePush();
    FingerTutorial->SetActive(timeBetweenClicks > kHintAfterSeconds);
    // The strain is asked for about every 0.3 s, but the sound manager's guard drops what falls
    // within 1.5 s of the last push sound it let through.
    if (longTapDelay > kLongPushSeconds) {
        longTapDelay = 0;
        sounds->PushSound();
    }
}

void SumoFight::AnimatePush() {
    const float drive = -parentRb->velocity.x;
    if (std::abs(drive) <= kLeastDrive) return;
    const bool gaining = drive > 0;
    playerAnim->SetBool(SumoBackwardHash, !gaining);
    bossAnim->SetBool(SumoBackwardHash, gaining);
    if (gaining) {
        playerAnim->speed += animLowerThreshold;
        // Gaining steps the player's feet up by 0.8 and wraps at the ceiling: from 1 they go to
        // 1.8, then 2.6, and then 3.4 becomes 1.8 again.
        if (playerAnim->speed >= kFastestFeet) playerAnim->speed = animUpperThreshold + animLowerThreshold;
        bossAnim->speed = animLowerThreshold;
    } else {
        playerAnim->speed = animLowerThreshold;
        bossAnim->speed = std::min(bossAnim->speed + animLowerThreshold, animUpperThreshold);
    }
}

void SumoFight::CountDown() {
    if (timeLeft <= 0) return Decide();
    timeLeft -= Time::DeltaTime();
    // Adding one before the cut rounds up: 9.5 s left reads 10 and 0.4 reads 1. Zero shows on the
    // step that takes the time below nothing, and `Decide` is called on the next.
    timer->text = std::to_string(static_cast<int>(timeLeft + 1) % 60);
}

float SumoFight::MidPoint() const {
    return (leftConstraint->Position().x + rightConstraint->Position().x) / 2;
}

}  // namespace brawn
