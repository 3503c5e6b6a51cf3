/*
 * Puts a bone clip or a property clip behind the same queries, and measures how the root bone
 * travels between two playing times. Construction remembers the root's track only if its position
 * or rotation keys differ. `RootTravel` cuts a looping stretch at each seam, measures the pieces
 * with `Between` and joins them with `Chained`.
 */
#include "engine/animation/motion.h"

#include "engine/animation/clip_sampling.h"
#include "engine/assets/assets.h"

namespace brawn {
namespace {

constexpr float kShortestDuration = 0.001f;

template <class T>
bool Varies(const Clip::Keys<T>& keys) {
    // Keys that all equal their neighbours are constant throughout. Without a second key there is
    // no pair to differ, so the answer is false.
    return std::ranges::adjacent_find(keys.values, std::not_equal_to{}) != keys.values.end();
}

Transform Between(const Clip::Track& track, double fromSeconds, double toSeconds) {
    const Transform from = Sample(track, static_cast<float>(fromSeconds), {});
    const Transform to = Sample(track, static_cast<float>(toSeconds), {});
    // The bone may begin turned; the character faces as if it did not.
    const Quat unturn = Sample(track, 0, {}).rotation * glm::inverse(from.rotation);
    // With a bone that begins unturned and goes from 90 to 120 degrees about one axis, `unturn` is
    // -90 degrees and this leaves a turn of 30. The outer pair carries that turn into the frame of
    // the clip's start, the same one the position is given in.
    const Quat turn = unturn * to.rotation * glm::inverse(from.rotation) * glm::inverse(unturn);
    return {unturn * (to.position - from.position), turn};
}

}  // namespace

// `second` is measured from where `first` ends, so its step is rotated by the first turn before it
// is added. Normalizing keeps rounding errors from piling up over many passes.
Transform Chained(const Transform& first, const Transform& second) {
    return {first.position + first.rotation * second.position,
            glm::normalize(first.rotation * second.rotation)};
}

Motion::Motion(std::string_view file, std::string_view clip) {
    const auto model = Assets::Load<Model>(file);
    const auto found = std::ranges::find(model->clips, clip, &Clip::name);
    if (found == model->clips.end()) throw AssetError(file, "has no clip \"" + std::string{clip} + "\"");
    // The pointer aims at the clip but shares ownership of the whole model, so the clip needs no
    // copy and cannot outlive its storage.
    SetBones({model, &*found});
}

Motion::Motion(Clip clip) {
    SetBones(std::make_shared<const Clip>(std::move(clip)));
}

Motion::Motion(PropertyClip clip) : properties_(std::make_shared<const PropertyClip>(std::move(clip))) {}

void Motion::SetBones(std::shared_ptr<const Clip> clip) {
    bones_ = std::move(clip);
    for (const Clip::Track& track : bones_->tracks) {
        // `root_` points into the clip that `bones_` holds. Copies of a `Motion` share that clip,
        // so the plain pointer stays valid in them too.
        if (track.node == kRootBone && (Varies(track.position) || Varies(track.rotation))) root_ = &track;
    }
}

float Motion::Duration() const {
    return std::max(bones_ ? bones_->duration : properties_ ? properties_->Duration() : 1, kShortestDuration);
}

bool Motion::Loops() const {
    return bones_ ? bones_->loop : properties_ && properties_->Loops();
}

std::span<const Clip::Event> Motion::Events() const {
    if (bones_) return bones_->events;
    if (properties_) return properties_->Events();
    return {};
}

Transform Motion::RootTravel(double fromSeconds, double toSeconds, bool loop) const {
    if (!root_ || fromSeconds == toSeconds) return {};
    if (!loop) return Between(*root_, fromSeconds, toSeconds);

    const double duration = Duration();
    const double firstPass = std::floor(fromSeconds / duration);
    const double lastPass = std::floor(toSeconds / duration);
    const bool forward = toSeconds > fromSeconds;
    double at = fromSeconds - firstPass * duration;
    Transform travel;
    // For a clip of 2 seconds, 1.5 to 4.5 crosses two seams: 1.5 to 2, then 0 to 2, and the return
    // adds 0 to 0.5. Backward from 2.5 to 1.5 it is 0.5 to 0, then 2 to 1.5. Sampling straight
    // across a seam would count the jump back to the first key as travel.
    for (double seams = std::abs(lastPass - firstPass); seams > 0; --seams) {
        travel = Chained(travel, Between(*root_, at, forward ? duration : 0));
        at = forward ? 0 : duration;
    }
    return Chained(travel, Between(*root_, at, toSeconds - lastPass * duration));
}

}  // namespace brawn
