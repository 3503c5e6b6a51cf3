#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace brawn {

class AudioSource;

/// All that is heard in a sumo bout: its music plays while "MusicEnabled" is 1, its sounds while the sound
/// switch is on.
class SumoSoundManager final : public Component {
public:
    /// Loops it under the other sounds.
    void PlayMusic(const AudioClip& music);

    // These two share one guard: after either, neither sounds for 1.5 s.

    void SimplePushSound();
    void PushSound();

    /// Two bellies meeting.
    void ClashSound();
    void WinSound();
    void LoseSound();
    void RewardSound();

    void Awake() override;

private:
    void Play(const AudioClip& clip);
    void PlayGuarded(const AudioClip& clip);
    void ResetCounter() { counter = false; }

    Ref<AudioSource> musicSource_;
    Ref<AudioSource> childAudioSource;
    bool shouldPlaySound = false;
    bool counter = false;
};

/// On a child of its own.
SumoSoundManager& AddSumoSoundManager(GameObject& parent);

}  // namespace brawn
