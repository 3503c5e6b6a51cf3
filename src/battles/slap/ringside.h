#pragma once

// What surrounds the slap duel: its sounds, its crowd and its camera.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace brawn {

class PowerBar;

/// Needs an audio source beside it for the slaps, and one on its first child for the crowd.
class SoundManager final : public Component {
public:
    std::vector<AudioClip> Slaps;
    std::vector<AudioClip> Cheers;
    std::vector<AudioClip> Loses;
    std::vector<AudioClip> Wins;

    void Slap();
    void Cheer();
    void Win();
    void Lose();
    /// A small noise over whatever else is playing.
    void Foley(const AudioClip& clip);
};

/// One spectator, beside its animator.
class Audience final : public Component {
public:
    /// These three move the whole crowd.
    static void Applaud(int leastNumber);
    static void EndBout(bool victory);
    static void Reset();

    void Start() override;
};

/// Beside the animator that carries the duel's camera, which is its first child.
class CameraController final : public Component {
public:
    static constexpr float kHitFieldOfView = 60;
    static constexpr float kWideFieldOfView = 90;

    Ref<PowerBar> powerBar;
    /// Where the lens is heading; it gets there in a few frames.
    float fieldOfView = kWideFieldOfView;
    /// Where somebody is flying: -1 to the left, 1 to the right, or 0. The camera makes room for it.
    float knockOutSide = 0;

    /// The camera's event, as it swings to the other side: the gauge goes, or comes back.
    void SetPowerPower();

    void LateUpdate() override;
    void OnAnimationEvent(const AnimationEvent& event) override;

private:
    float lean_ = 0;
};

}  // namespace brawn
