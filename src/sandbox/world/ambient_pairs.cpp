/*
 * Drives the looping fights of paired figures and answers the events that animation clips raise.
 * The ring and the punching pair each run an endless coroutine, so their rhythm is set by the
 * waits here. The slap and the blows are timed by the clips instead, through OnAnimationEvent.
 */
#include "sandbox/world/ambient_pairs.h"

#include "engine/animation/animator.h"
#include "framework/character/expressions_manager.h"
#include "framework/effects/effects.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

/// A blow is heard only by a player who has come to watch.
constexpr float kEarshot = 20;

// The bool is lowered again after 0.01 s, so that one pulse asks for one move; left true, it could
// set the same transition off again.
Routine Pulse(Ref<Animator> animator, const char* parameter) {
    animator->SetBool(parameter, true);
    co_await Seconds(0.01f);
    animator->SetBool(parameter, false);
}

// The victim reacts about 0.61 s after the punch is raised: 0.01 s inside the first pulse, then
// 0.6 s.
Routine Punch(Ref<Animator> from, Ref<Animator> to) {
    co_await Pulse(from, "punch");
    co_await Seconds(0.6f);
    co_await Pulse(to, "hit_2");
}

}  // namespace

Routine FightRingSandbox::Spar() {
    for (;;) {
        co_await Seconds(5);
        Hitter->Play("Fight");
        GettingHit->Play("Impact");
        co_await Seconds(7);
        GettingHit->Play("GetUp");
        co_await Seconds(1);
    }
}

void SandBoxSlapAnimation::SlapHit() {
    Opponent->Get<Animator>()->Play("GetSlappedMegaAnim1");
}

void SandBoxSlapAnimation::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "SlapHit") SlapHit();
}

Routine SandBoxTwerkAnimationController::TradePunches() {
    for (;;) {
        co_await Seconds(2.6f);
        co_await Punch(Anim1, Anim2);
        co_await Seconds(2.5f);
        co_await Punch(Anim2, Anim1);
    }
}

// A "Blow" returns early and leaves the face as it is. Any name that matches none of the three,
// "Calm" among them, switches all three faces off.
void AmbientFigure::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "Blow") return TakeBlow(event.value);
    const auto& faces = *Owner().Get<ExpressionsManager>();
    faces.angryExp->SetActive(event.name == "Angry");
    faces.cryExp->SetActive(event.name == "Cry");
    faces.cheerExp.front()->SetActive(event.name == "Cheer");
}

void AmbientFigure::TakeBlow(float size) {
    const Vec3 chin = Owner().Require("Head").Position() + Owner().Forward() * 0.7f;
    // Under the pair, so that a spark in mid-air goes with the stage.
    effects::PlayAt(effects::HitSpark(), chin, size).SetParent(Owner().Parent());
    if (Vexa::player && glm::distance(Vexa::player->Position(), Owner().Position()) < kEarshot)
        Vexa::PlayHit();
}

}  // namespace brawn
