/*
 * Turns an object between two angles, one timed pass after another. A start picks the timing and
 * direction, startTransition runs it at once or after its delay, Update moves `t` and applies the
 * eased angle, and EndPass stops or sets up the next pass.
 */
#include "framework/ui_utilities/transition_rotate.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace brawn {

// Halfway from 0 to 90, linear gives 45, quad-in 22.5 and quad-out 67.5.
float TransitionRotate::Eased(int easing, float from, float to, float c) {
    const float d = to - from;
    switch (easing) {
        case kLinear: return from + d * c;
        case kQuadIn: return from + d * c * c;
        case kQuadOut: return from - d * c * (c - 2);
        default: return 0;
    }
}

void TransitionRotate::Start() {
    if (!runOnStart) return;
    currentParam = {duration, delay, easing};
    startTransition();
}

void TransitionRotate::start(bool forward, int trIndex) {
    const bool listed = trIndex >= 0 && trIndex < std::ssize(transitionParams);
    currentParam = listed ? transitionParams[trIndex] : TransitionParams{duration, delay, easing};
    // A reverse pass starts at the full duration and counts down to 0.
    t = forward ? 0 : currentParam.duration;
    dir = forward ? 1 : -1;
    startTransition();
}

void TransitionRotate::startTransition() {
    if (currentParam.delay > 0) {
        isRunning = false;
        Invoke(&TransitionRotate::delayStart, currentParam.delay);
    } else {
        currentParam.delay = 0;
        isRunning = true;
    }
}

void TransitionRotate::resetToBegin() {
    Turn(from);
}

void TransitionRotate::resetToEnd() {
    Turn(to);
}

void TransitionRotate::Turn(float angle) {
    const Vec3 euler = Direction * angle;
    Owner().SetLocalRotation(Euler(euler.x, euler.y, euler.z));
}

void TransitionRotate::Update() {
    if (!isRunning) return;
    // Unaffected by the time scale, it moves one fixed tick per update.
    t += (isEffectedByTimeScale ? Time::DeltaTime() : Time::kTick) * static_cast<float>(dir);
    const float length = currentParam.duration;
    // A pass of no length is over as soon as it begins.
    const float c = length > 0 ? std::clamp(t / length, 0.0f, 1.0f) : (dir > 0 ? 1.0f : 0.0f);
    Turn(Eased(currentParam.easing, from, to, c));
    if ((dir < 0 && t <= 0) || (dir > 0 && t >= length)) EndPass();
}

void TransitionRotate::EndPass() {
    const bool forward = dir > 0;
    // Lands exactly on the end, whatever the last step overshot.
    Turn(forward ? to : from);
    switch (type) {
        case kLoop:
            // Each pass starts again from its own beginning, in either direction.
            t = forward ? 0 : currentParam.duration;
            Turn(forward ? from : to);
            completeAction.Raise();
            break;
        case kPingPong:
            t = forward ? currentParam.duration : 0;
            dir = -dir;
            completeAction.Raise();
            break;
        default:
            // Cleared before the event, so that a listener may start a new pass without having it
            // stopped here.
            isRunning = false;
            completeAction.Raise();
            completeAction.Clear();
            break;
    }
    // `t` and `dir` are already set for the next pass, so only the wait is left to add.
    if (type != kOnce && useDelayInLoop) {
        isRunning = false;
        startTransition();
    }
    if (oneTime) Destroy(Ref<Component>{*this});
}

}  // namespace brawn
