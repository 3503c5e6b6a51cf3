/*
 * Collects writers for named objects and runs them at a given time and weight. Each curve is
 * checked, extends the clip to its last key and is copied into a closure that samples it. `Apply`
 * finds the targets by name and runs the closures in the order of adding, so a later one blends
 * from what an earlier one has set.
 */
#include "engine/animation/property_clip.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

template <class T>
float EndOf(const Curve<T>& keys) {
    // `Sample` searches by halves and reads a key without asking whether there is one, so both
    // conditions are settled here. Equal times pass.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<T>::time)) {
        Log::Fatal("a curve needs keys, in order of time");
    }
    return keys.back().time;
}

void TurnTowards(GameObject& object, Quat rotation, float weight) {
    object.SetLocalRotation(weight < 1 ? glm::slerp(object.LocalRotation(), rotation, weight) : rotation);
}

}  // namespace

PropertyClip& PropertyClip::Add(std::string object, float end, Writer write) {
    properties_.push_back({std::move(object), std::move(write)});
    return Lasting(end);
}

PropertyClip& PropertyClip::Position(std::string object, Curve<Vec3> keys) {
    // The closure copies `keys` instead of moving them: arguments are evaluated in no fixed order,
    // so `EndOf(keys)` may run after the capture.
    return Add(std::move(object), EndOf(keys), [keys](GameObject& target, float time, float weight) {
        target.SetLocalPosition(glm::mix(target.LocalPosition(), Sample(keys, time), weight));
    });
}

PropertyClip& PropertyClip::Rotation(std::string object, Curve<Vec3> keys) {
    return Add(std::move(object), EndOf(keys), [keys](GameObject& target, float time, float weight) {
        // The angles are mixed before they become a quaternion. Half way from 0 to 720 degrees is
        // 360, where a slerp between the two ends would not turn at all.
        TurnTowards(target, Euler(Sample(keys, time)), weight);
    });
}

PropertyClip& PropertyClip::Scale(std::string object, Curve<Vec3> keys) {
    return Add(std::move(object), EndOf(keys), [keys](GameObject& target, float time, float weight) {
        target.SetLocalScale(glm::mix(target.LocalScale(), Sample(keys, time), weight));
    });
}

PropertyClip& PropertyClip::UniformScale(std::string object, const Curve<float>& keys) {
    Curve<Vec3> scales;
    for (const auto& key : keys) scales.push_back({key.time, Vec3{key.value}, key.ease});
    return Scale(std::move(object), std::move(scales));
}

PropertyClip& PropertyClip::Active(std::string object, const Curve<bool>& keys) {
    Curve<float> steps;
    // Anything above 0 counts as on, so with a linear ease a change from off to on would show
    // right after the earlier key.
    for (const auto& key : keys) steps.push_back({key.time, key.value ? 1.0f : 0.0f, Ease::Step});
    return Float(std::move(object), std::move(steps),
                 [](GameObject& target, float on) { target.SetActive(on > 0); });
}

PropertyClip& PropertyClip::Float(std::string object, Curve<float> keys, Setter set) {
    return Add(std::move(object), EndOf(keys), [keys, set](GameObject& target, float time, float weight) {
        // At weights 0.3 and 0.7 only the second sets the value. At 0.5 each both do, and the last
        // to run wins.
        if (weight >= 0.5f) set(target, Sample(keys, time));
    });
}

PropertyClip& PropertyClip::Look(std::string object, Curve<Vec3> positions, Curve<Vec3> targets) {
    Add(object, EndOf(targets), [positions, targets](GameObject& target, float time, float weight) {
        // The direction comes from the two curves, not from where the object is, so a partly
        // blended position does not bend the aim.
        TurnTowards(target, LookRotation(Sample(targets, time) - Sample(positions, time)), weight);
    });
    return Position(std::move(object), std::move(positions));
}

PropertyClip& PropertyClip::Event(float time, std::string name, float value) {
    events_.push_back({time, std::move(name), value});
    return Lasting(time);
}

PropertyClip& PropertyClip::Lasting(float seconds) {
    // The length only grows, so curves, events and `Lasting` may come in any order.
    length_ = std::max(length_, seconds);
    return *this;
}

PropertyClip& PropertyClip::Loop() {
    loop_ = true;
    return *this;
}

PropertyClip& PropertyClip::PingPong() {
    pingPong_ = true;
    return Loop();
}

void PropertyClip::Apply(GameObject& root, float time, float weight) const {
    // With a length of 2 a pass takes 4 seconds, and time 3 reads the curves at 1.
    if (pingPong_ && time > length_) time = Duration() - time;
    for (const Property& property : properties_) {
        // The search runs on every call, so no pointer to a target is kept between calls.
        GameObject* target = property.object.empty() ? &root : root.Find(property.object);
        if (target && target->IsAlive()) property.write(*target, time, weight);
    }
}

}  // namespace brawn
