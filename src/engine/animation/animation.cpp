/*
 * Plays single clips on their objects without a state machine. Enabling puts a component on the
 * per-run list that `StepAll` walks, so a disabled one keeps its playhead and waits. Each step
 * moves the playhead, applies the clip there and only then sends the events.
 */
#include "engine/animation/animation.h"

#include "engine/animation/clip_sampling.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/active_list.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

auto& animations = PerRun<ActiveList<Animation>>();

}  // namespace

void Animation::SetClip(PropertyClip clip) {
    clip_ = std::make_shared<const PropertyClip>(std::move(clip));
    loop = clip_->Loops();
}

void Animation::Play() {
    playhead_ = Playhead{};
    playing_ = true;
    const auto clip = clip_;
    if (IsActiveAndEnabled()) clip->Apply(Owner(), 0);
}

void Animation::Play(PropertyClip clip) {
    // Also resets `loop` to the clip's own choice, so change `loop` after this call.
    SetClip(std::move(clip));
    Play();
}

void Animation::OnEnable() {
    animations.Add(*this);
    if (playOnEnable) Play();
}

void Animation::OnDisable() {
    animations.Remove(*this);
}

void Animation::StepAll() {
    animations.ForEach([](Animation& animation) { animation.Step(); });
}

void Animation::Step() {
    if (!playing_) return;
    // Held here, because whoever hears an event may play another.
    const auto clip = clip_;
    // A clip of no length counts as one tick, which keeps the division below finite.
    const float duration = std::max(clip->Duration(), Time::kTick);
    const double delta = unscaledTime ? Time::kTick : Time::DeltaTime();
    playhead_.MoveTo(playhead_.Position() + delta * speed / duration);
    // Stopping comes before the events, so a `Play` called by a listener is not undone here.
    if (!loop && (playhead_.Position() >= 1 || playhead_.TimesPassed(1, false) > 0)) Stop();

    std::vector<Playhead::PassedEvent> events;
    playhead_.CollectEvents(clip->Events(), duration, loop, events);
    clip->Apply(Owner(),
                playing_ ? WrapTime(playhead_.Position() * duration, duration, loop) : clip->Duration());
    for (const auto& passed : events) {
        if (IsAlive()) SendAnimationEvent(Owner(), *passed.event);
    }
}

}  // namespace brawn
