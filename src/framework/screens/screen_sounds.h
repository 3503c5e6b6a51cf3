#pragma once

#include "engine/audio/audio_clip.h"

namespace brawn {

/// What is heard when a screen opens. Either clip may be empty.
struct ScreenSounds {
    AudioClip music;
    AudioClip onLoadSound;
    bool stopPreviousSoundEffectsOnLoad = false;
    /// In seconds; the load sound waits as long.
    float delayBeforePlayingMusic = 0.1f;

    /// Stops the running effects if asked to, and queues both clips.
    void Play() const;
    /// The same, but only the load sound waits.
    void PlayWithMusicAtOnce() const;
};

}  // namespace brawn
