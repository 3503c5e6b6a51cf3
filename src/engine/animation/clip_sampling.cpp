/*
 * Turns keyed tracks into values. A binary search picks the two keys around a time, and a mix
 * chosen by type fills the gap: linear for vectors, slerp for quaternions. `ApplyClip` runs this
 * over a whole clip, wrapping the time first and passing each object's present local transform as
 * the fallback for parts without keys.
 */
#include "engine/animation/clip_sampling.h"

#include "engine/scene/game_object.h"

namespace brawn {
namespace {

template <class T, class Mix>
T SampleKeys(const Clip::Keys<T>& keys, float time, Mix mix) {
    // With keys at 0, 1 and 3, time 1 gives `next` = 2 and a mix of 0 between the last two. The
    // key before is never later than `time` and the one after always is, so keys that share a time
    // cannot make the divisor 0.
    const std::size_t next = std::ranges::upper_bound(keys.times, time) - keys.times.begin();
    if (next == 0) return keys.values.front();
    if (next == keys.times.size()) return keys.values.back();
    return mix(keys.values[next - 1], keys.values[next],
               InverseLerp(keys.times[next - 1], keys.times[next], time));
}

}  // namespace

Vec3 Sample(const Clip::Keys<Vec3>& keys, float time) {
    return SampleKeys(keys, time, Lerp<Vec3>);
}

Quat Sample(const Clip::Keys<Quat>& keys, float time) {
    return SampleKeys(keys, time, [](Quat from, Quat to, float t) { return glm::slerp(from, to, t); });
}

Transform Sample(const Clip::Track& track, float time, Transform rest) {
    if (!track.position.times.empty()) rest.position = Sample(track.position, time);
    if (!track.rotation.times.empty()) rest.rotation = Sample(track.rotation, time);
    if (!track.scale.times.empty()) rest.scale = Sample(track.scale, time);
    return rest;
}

float WrapTime(double seconds, float duration, bool loop) {
    // `floor` also wraps times before the start: -0.5 in a clip of 2 seconds becomes 1.5. The
    // subtraction stays in double, so long playing times keep their fraction.
    if (loop && duration > 0) seconds -= std::floor(seconds / duration) * duration;
    return std::clamp(static_cast<float>(seconds), 0.0f, duration);
}

void ApplyClip(const Clip& clip, float time, GameObject& root) {
    time = WrapTime(time, clip.duration, clip.loop);
    for (const Clip::Track& track : clip.tracks) {
        if (GameObject* node = root.Find(track.node)) node->SetLocal(Sample(track, time, node->Local()));
    }
}

}  // namespace brawn
