#pragma once

#include <memory>

#include "engine/animation/playhead.h"
#include "engine/animation/property_clip.h"
#include "engine/scene/component.h"

namespace brawn {

/// Plays one property clip on its object, with no state machine. Events go to the components beside it.
class Animation final : public Component {
public:
    explicit Animation(PropertyClip clip = {}) { SetClip(std::move(clip)); }

    /// Starts from the beginning whenever it is enabled.
    bool playOnEnable = true;
    /// The clip's own choice until changed.
    bool loop = false;
    float speed = 1;
    /// Ignores the time scale.
    bool unscaledTime = false;

    /// From the beginning.
    void Play();
    void Play(PropertyClip clip);
    /// Leaves everything where it is.
    void Stop() { playing_ = false; }
    /// From where it was stopped.
    void Resume() { playing_ = true; }
    /// A clip that does not loop stops at its end.
    bool IsPlaying() const { return playing_; }
    /// Passes played.
    float NormalizedTime() const { return static_cast<float>(playhead_.Position()); }

    /// For the engine: one step of every enabled animation.
    static void StepAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetClip(PropertyClip clip);
    void Step();

    std::shared_ptr<const PropertyClip> clip_;
    Playhead playhead_;
    bool playing_ = false;
};

}  // namespace brawn
