/*
 * Makes tweens and moves them on. The list here holds the strong pointers and handles hold weak
 * ones, so a call through a handle whose state is gone does nothing. Set writes one field of the
 * state, and Insert turns tweens into steps of a sequence, which is a state without `apply`.
 * StepAll advances the states that stand alone, then drops those that have ended or joined a
 * sequence; the latter live on through the sequence's own pointer.
 */
#include "engine/tween/tween.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_state.h"

namespace brawn {
namespace {

auto& running = PerRun<std::vector<std::shared_ptr<TweenState>>>();

}  // namespace

Tween Tween::Start(Object& target, float seconds, Ease ease, std::function<void(float)> apply) {
    const auto& state = running.emplace_back(std::make_shared<TweenState>());
    // Target and owner are the same until SetOwner parts them, and IsActive needs both alive.
    state->target = state->owner = target;
    state->duration = std::max(0.0f, seconds);
    state->ease = ease;
    state->apply = std::move(apply);
    Tween handle;
    handle.state_ = state;
    return handle;
}

template <class T>
Tween Tween::Set(T TweenState::*field, T value) const {
    if (const auto state = state_.lock()) (*state).*field = std::move(value);
    return *this;
}

Tween Tween::Value(Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start(owner, seconds, Ease::Linear,
                 [from, to, apply = std::move(apply)](float t) { apply(std::lerp(from, to, t)); });
}

Tween Tween::Wobble(GameObject& target, float seconds, std::function<void(float)> apply) {
    return Start(target, seconds, Ease::Linear, std::move(apply)).Set(&TweenState::settlesWhenKilled, true);
}

Tween Tween::Sequence(Object& owner) {
    return Start(owner, 0, Ease::Linear, {});
}

// Appending 1 s, joining 2 s and appending 0.5 s gives starts of 0, 0 and 2, and a duration of
// 2.5.
Tween Tween::Insert(const Tween& step, bool join) const {
    const auto sequence = state_.lock();
    const auto added = step.state_.lock();
    if (!added) return *this;
    // Set even when the sequence is gone, so that the orphaned step is dropped by StepAll and
    // doesn't run by itself.
    added->inSequence = true;
    if (!sequence) return *this;
    const double start = join && !sequence->steps.empty() ? sequence->steps.back().start : sequence->duration;
    sequence->steps.push_back({start, added});
    // The step's length is read once, here: a delay or loops set on it later would not move what
    // follows.
    sequence->duration = std::max(sequence->duration, start + added->TotalDuration());
    return *this;
}

Tween Tween::Append(Tween step) const {
    return Insert(step, false);
}

Tween Tween::Join(Tween step) const {
    return Insert(step, true);
}

Tween Tween::AppendInterval(float seconds) const {
    return IsActive() ? Append(Start(*state_.lock()->target, seconds, Ease::Linear, {})) : *this;
}

Tween Tween::AppendCallback(std::function<void()> call) const {
    // An empty sequence has no length, so it completes as soon as the time reaches its start.
    return IsActive() ? Append(Sequence(*state_.lock()->target).OnComplete(std::move(call))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Set(&TweenState::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    // The type is spelled out because the field is a double and the value a float, which would
    // leave T ambiguous.
    return Set<double>(&TweenState::delay, std::max(0.0f, seconds));
}

Tween Tween::SetLoops(int passes, Loop loop) const {
    // Zero is raised to one pass, since AdvanceTo takes the last pass to be `passes - 1`.
    return Set(&TweenState::passes, passes < 0 ? kForever : std::max(passes, 1))
        .Set(&TweenState::yoyo, loop == Loop::Yoyo);
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return Set(&TweenState::unscaled, unscaled);
}

Tween Tween::SetOwner(Object& owner) const {
    return Set(&TweenState::owner, Ref<Object>{owner});
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    return Set(&TweenState::onUpdate, std::move(call));
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return Set(&TweenState::onComplete, std::move(call));
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->Kill();
}

void Tween::KillAll(const Object& object) {
    for (const auto& state : running) state->KillFor(object);
}

void Tween::KillAll() {
    for (const auto& state : running) state->Kill();
}

void Tween::StepAll() {
    // Callbacks may add tweens and so move the vector's storage. Hence the index and the count
    // taken beforehand; `state` refers to the heap object, which stays put.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& state = *running[i];
        const float delta = state.unscaled ? Time::kTick : Time::DeltaTime();
        if (!state.inSequence && delta > 0) state.AdvanceTo(state.elapsed += delta);
    }
    // Erasing waits until the loop is over, so the indices above stay valid.
    std::erase_if(running, [](const auto& state) { return state->inSequence || !state->IsActive(); });
}

}  // namespace brawn
