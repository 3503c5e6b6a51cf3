#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/model.h"
#include "engine/core/ease.h"

namespace brawn {

class GameObject;

/// A value at a time in seconds. `ease` shapes the way here from the key before.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

/// In order of time, and never empty. Two keys at one time make a cut.
template <class T>
using Curve = std::vector<Keyframe<T>>;

/// The first and last keys hold beyond the ends.
template <class T>
T Sample(const Curve<T>& curve, float time) {
    const auto next = std::ranges::upper_bound(curve, time, {}, &Keyframe<T>::time);
    if (next == curve.begin()) return next->value;
    const auto last = next - 1;
    if (next == curve.end()) return last->value;
    return Lerp(last->value, next->value, Eased(next->ease, InverseLerp(last->time, next->time, time)));
}

/// Animation written in code, for needles, hands, cameras and the interface:
///
///     PropertyClip{}.Rotation("Needle", {{0, {0, 0, -40}}, {1, {0, 0, 40}, Ease::InOutSine}}).PingPong()
///
/// A curve names an object below the one that plays the clip; "" is that object itself, and a name that
/// matches nothing is skipped. The clip lasts until its last key or event.
class PropertyClip {
public:
    using Setter = std::function<void(GameObject&, float)>;

    /// All three are local.
    PropertyClip& Position(std::string object, Curve<Vec3> keys);
    /// Euler angles, so a key may lie several turns from the one before.
    PropertyClip& Rotation(std::string object, Curve<Vec3> keys);
    PropertyClip& Scale(std::string object, Curve<Vec3> keys);
    PropertyClip& UniformScale(std::string object, const Curve<float>& keys);
    /// Switches at each key.
    PropertyClip& Active(std::string object, const Curve<bool>& keys);
    /// Anything else. It cannot be blended: in a cross-fade the stronger clip sets it.
    PropertyClip& Float(std::string object, Curve<float> keys, Setter set);
    /// Moves the object along `positions` while it faces `targets`, both in its parent's space.
    PropertyClip& Look(std::string object, Curve<Vec3> positions, Curve<Vec3> targets);
    PropertyClip& Event(float time, std::string name, float value = 0);
    /// Makes it last at least this long.
    PropertyClip& Lasting(float seconds);
    PropertyClip& Loop();
    /// Loops, running its curves forward and then backward; that round trip is one pass.
    PropertyClip& PingPong();

    float Duration() const { return pingPong_ ? 2 * length_ : length_; }
    bool Loops() const { return loop_; }
    const std::vector<Clip::Event>& Events() const { return events_; }

    /// Sets every property to its value at `time`; with a `weight` below 1, only that part of the way there.
    void Apply(GameObject& root, float time, float weight = 1) const;

private:
    using Writer = std::function<void(GameObject&, float time, float weight)>;
    struct Property {
        std::string object;
        Writer write;
    };

    PropertyClip& Add(std::string object, float end, Writer write);

    std::vector<Property> properties_;
    std::vector<Clip::Event> events_;
    float length_ = 0;
    bool loop_ = false;
    bool pingPong_ = false;
};

}  // namespace brawn
