#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace brawn {

struct Wave;

/// Plays clips, equally loud wherever it stands. Playback is counted in ticks and ignores the time scale, so
/// it goes the same with no sound device. A source that is disabled or inactive stops, and starts nothing.
class AudioSource : public Component {
public:
    /// One sound under way.
    struct Voice {
        /// Never used again, even by a later run.
        std::uint64_t id;
        std::shared_ptr<const Wave> wave;
        bool isOneShot;
        float volumeScale;
        /// Into the wave.
        double seconds = 0;
    };

    explicit AudioSource(AudioClip firstClip = {}) : clip(std::move(firstClip)) {}

    /// What the next `Play` plays.
    AudioClip clip;
    /// 0 to 1. Like `pitch`, it also bears on what is already playing.
    float volume = 1;
    /// The speed of playback: 2 is an octave up and half as long.
    float pitch = 1;
    /// Of `clip`; one-shots never loop.
    bool loop = false;
    /// Plays `clip` each time the source is enabled.
    bool playOnAwake = false;

    /// Plays `clip` from its start, in place of the last `Play`.
    void Play();
    /// Plays over whatever else is playing. Beyond a handful at once, the oldest gives way.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    /// One-shots too.
    void Stop() { voices_.clear(); }
    /// One-shots count.
    bool IsPlaying() const { return !voices_.empty(); }

    const std::vector<Voice>& Voices() const { return voices_; }
    bool Loops(const Voice& voice) const { return loop && !voice.isOneShot; }
    /// `pitch`, kept to what can be played.
    float Speed() const;

    void OnEnable() override;
    void OnDisable() override;

    /// For the engine: moves every source on by one tick.
    static void AdvanceAll();
    /// The enabled sources.
    static void ForEach(const std::function<void(const AudioSource&)>& visit);

private:
    void StartVoice(const AudioClip& sound, bool isOneShot, float volumeScale);

    std::vector<Voice> voices_;
};

/// What bears on all sound at once. Every run starts at full volume, not paused.
namespace Audio {

/// 0 to 1.
void SetMasterVolume(float volume);
float MasterVolume();
/// While paused every sound keeps its place.
void SetPaused(bool paused);
bool IsPaused();

}  // namespace Audio
}  // namespace brawn
