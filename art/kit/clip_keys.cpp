/*
 * Turns solved frames into animation tracks with few keys. `KeyTracks` lays out one value per
 * frame for the root, the hips and the bones' rotations, and `Reduced` thins such a list by asking
 * `Predicts` whether two kept keys give back what lies between them.
 */
#include "art/kit/clip_keys.h"

namespace brawn::art {
namespace {

// In model units and in radians: either moves a foot by well under a pixel.
constexpr float kPositionTolerance = 0.0005f;
constexpr float kRotationTolerance = 0.003f;

bool Predicts(Vec3 from, Vec3 to, float t, Vec3 value) {
    return glm::distance(Lerp(from, to, t), value) <= kPositionTolerance;
}

// For unit quaternions a difference of length d is a turn of about 2d radians, hence the factor 2.
// A dot product of 0.95 limits two kept keys to a turn of about 36 degrees.
bool Predicts(Quat from, Quat to, float t, Quat value) {
    // Keys stay close enough that it does not matter how a player interpolates them.
    return glm::dot(from, to) > 0.95f &&
           2 * glm::length(glm::slerp(from, to, t) - value) <= kRotationTolerance;
}

// Needs at least one time. The first and last keys stay, so ten equal values become two keys.
template <class T>
Clip::Keys<T> Reduced(const std::vector<float>& times, const std::vector<T>& values) {
    const auto spans = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from + 1; i < to; ++i) {
            if (!Predicts(values[from], values[to], InverseLerp(times[from], times[to], times[i]),
                          values[i])) {
                return false;
            }
        }
        return true;
    };
    Clip::Keys<T> keys{{times[0]}, {values[0]}};
    for (std::size_t kept = 0, i = 1; i < times.size(); ++i) {
        // Key i goes only if a span from the last kept key to i + 1 restores everything between,
        // so errors do not add up over dropped keys.
        if (i + 1 < times.size() && spans(kept, i + 1)) continue;
        keys.times.push_back(times[i]);
        keys.values.push_back(values[i]);
        kept = i;
    }
    return keys;
}

}  // namespace

std::vector<Clip::Track> KeyTracks(const std::vector<float>& times, const std::vector<SolvedPose>& frames,
                                   bool rootMotion) {
    std::vector<Vec3> root, hips;
    for (const SolvedPose& frame : frames) {
        // Root and hips add up to the solved position. Hips that go from z 0.1 to 0.5 give a root
        // from 0 to 0.4 and hips that stay at 0.1; height stays with the hips.
        root.push_back(rootMotion ? (frame.hips - frames[0].hips) * Vec3{1, 0, 1} : Vec3{0});
        hips.push_back(frame.hips - root.back());
    }
    std::vector<Clip::Track> tracks;
    if (rootMotion) tracks.push_back({.node = Bones()[Root].name, .position = Reduced(times, root)});
    for (int bone = Hips; bone < kBoneCount; ++bone) {
        std::vector<Quat> rotations;
        for (const SolvedPose& frame : frames) {
            const Quat rotation = glm::normalize(frame.rotations[bone]);
            // q and -q are the same rotation, but `Predicts` would take a change of sign for a
            // large turn, so each key takes the sign nearer to the one before.
            rotations.push_back(!rotations.empty() && glm::dot(rotations.back(), rotation) < 0 ? -rotation
                                                                                               : rotation);
        }
        tracks.push_back({.node = Bones()[bone].name, .rotation = Reduced(times, rotations)});
        if (bone == Hips) tracks.back().position = Reduced(times, hips);
    }
    return tracks;
}

}  // namespace brawn::art
