#pragma once

#include <string>
#include <vector>

#include "engine/animation/motion.h"

namespace brawn {

/// The script of a cutscene; times are seconds. Every track has a stream name, which stands for the object
/// bound to it in the director, or else the object of that name below the director's ("" is its own).
///
///     Timeline{6}
///         .Play("PlayerTrack", 0, {kBasic, "Idle"})
///         .Play("PlayerTrack", 2, {kBasic, "Flex"}, {.blend = 0.3f})
///         .CameraMove("Camera", {{0, {0, 9, 20}, {0, 5, 0}}, {3, {4, 6, 9}, {0, 6, 0}}})
///         .Activate("Aura", 2, 5)
///         .Signal(2.4f, "PlayFinalMorph")
class Timeline {
public:
    struct ClipOptions {
        /// Seconds in which it takes over from the clip before.
        float blend = 0.2f;
        float speed = 1;
        /// How far into the clip it begins.
        float offset = 0;
    };
    /// Where a camera is and what it looks at, in its parent's space. Two at one time make a cut.
    struct CameraKey {
        float time = 0;
        Vec3 position{0};
        Vec3 lookAt{0};
        Ease ease = Ease::InOutSine;
    };

    explicit Timeline(float duration = 0) : duration_(duration) {}

    /// A skeleton's clip, which loops or holds until the stream's next. Root travel adds up from clip to clip
    /// and moves the root bone, not the object. The clip's own events are not sent.
    Timeline& Play(std::string stream, float start, Motion motion, ClipOptions options);
    Timeline& Play(std::string stream, float start, Motion motion);
    /// A property clip, which loops or holds from `start` on; where two disagree the later one wins. Its
    /// events become signals, for its first pass. To switch objects on and off, use `Activate`.
    Timeline& Animate(std::string stream, float start, PropertyClip clip);
    Timeline& CameraMove(std::string stream, const std::vector<CameraKey>& keys);
    /// The object is active during the stream's spans and inactive outside them.
    Timeline& Activate(std::string stream, float from, float to = INFINITY);
    Timeline& Signal(float time, std::string name, float value = 0);

    float Duration() const { return duration_; }
    /// The stream names, in the order of their first use.
    std::vector<std::string> Outputs() const;

private:
    friend class PlayableDirector;

    struct BoneClip {
        float start = 0;
        Motion motion;
        ClipOptions options;

        double PlayedAt(double time) const {
            return options.offset + std::max(time - start, 0.0) * options.speed;
        }
    };
    struct PlacedProperties {
        float start = 0;
        PropertyClip clip;
    };
    /// The clips are in order of their starts.
    struct Track {
        std::string stream;
        std::vector<BoneClip> boneClips;
        std::vector<PlacedProperties> propertyClips;
        std::vector<std::pair<float, float>> activeSpans;
    };

    Track& TrackOf(std::string stream);

    float duration_;
    std::vector<Track> tracks_;
    /// In order of time.
    std::vector<Clip::Event> signals_;
};

}  // namespace brawn
