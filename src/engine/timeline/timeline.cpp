/*
 * Collects clips, spans and signals into one track per stream, ready for the director to read at
 * any time. The building calls return the timeline so that they can be chained, and they may come
 * in any order of time, because `InsertInOrder` keeps clips and signals sorted. `CameraMove` is
 * turned into a property clip and goes through `Animate`.
 */
#include "engine/timeline/timeline.h"

namespace brawn {
namespace {

template <class T>
void InsertInOrder(std::vector<T>& list, T item, float T::*time) {
    // Goes behind items of equal time, so clips with the same start and signals at the same moment
    // keep the order of the calls.
    const auto place = std::ranges::upper_bound(list, item.*time, {}, time);
    list.insert(place, std::move(item));
}

}  // namespace

Timeline::Track& Timeline::TrackOf(std::string stream) {
    const auto found = std::ranges::find(tracks_, stream, &Track::stream);
    // The reference holds only until another track is added, which may move them all.
    return found != tracks_.end() ? *found : tracks_.emplace_back(Track{std::move(stream)});
}

Timeline& Timeline::Play(std::string stream, float start, Motion motion, ClipOptions options) {
    InsertInOrder(TrackOf(std::move(stream)).boneClips, {start, std::move(motion), options},
                  &BoneClip::start);
    return *this;
}

Timeline& Timeline::Play(std::string stream, float start, Motion motion) {
    return Play(std::move(stream), start, std::move(motion), {});
}

Timeline& Timeline::Animate(std::string stream, float start, PropertyClip clip) {
    // Must come before the clip is moved from. An event at 0.5 in a clip that starts at 2 becomes
    // a signal at 2.5.
    for (const Clip::Event& event : clip.Events()) Signal(start + event.time, event.name, event.value);
    InsertInOrder(TrackOf(std::move(stream)).propertyClips, {start, std::move(clip)},
                  &PlacedProperties::start);
    return *this;
}

Timeline& Timeline::CameraMove(std::string stream, const std::vector<CameraKey>& keys) {
    // The first key sets the start and the curves count from there: keys at 3 and 5 become 0 and
    // 2.
    const float start = keys.empty() ? 0 : keys.front().time;
    Curve<Vec3> positions;
    Curve<Vec3> targets;
    for (const CameraKey& key : keys) {
        positions.push_back({key.time - start, key.position, key.ease});
        targets.push_back({key.time - start, key.lookAt, key.ease});
    }
    return Animate(std::move(stream), start,
                   PropertyClip{}.Look("", std::move(positions), std::move(targets)));
}

Timeline& Timeline::Activate(std::string stream, float from, float to) {
    // Left unsorted, since the director only asks whether any span covers the moment; spans may
    // overlap.
    TrackOf(std::move(stream)).activeSpans.emplace_back(from, to);
    return *this;
}

Timeline& Timeline::Signal(float time, std::string name, float value) {
    InsertInOrder(signals_, {time, std::move(name), value}, &Clip::Event::time);
    return *this;
}

std::vector<std::string> Timeline::Outputs() const {
    std::vector<std::string> streams;
    for (const Track& track : tracks_) streams.push_back(track.stream);
    return streams;
}

}  // namespace brawn
