/*
 * Keeps the sounds of each source as a list of voices and moves their positions on by ticks, with
 * no sound device involved. Enabling a source registers it in a list that `AdvanceAll` and
 * `ForEach` walk; disabling it clears its voices and takes it out again. `Play` and `PlayOneShot`
 * both start sounds through `StartVoice`, which ignores an empty clip and a source that is not
 * active.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"
#include "engine/audio/wave.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/active_list.h"

namespace brawn {
namespace {

constexpr std::ptrdiff_t kMaxOneShots = 12;
// Above zero, so that a voice keeps moving and one that does not loop reaches its end.
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 4;

auto& sources = PerRun<ActiveList<AudioSource>>();
float& masterVolume = PerRun<float>(1.0f);
bool& allPaused = PerRun<bool>(false);
// An output outlives a run, and must not take a voice of the next for one that it is playing.
std::uint64_t nextVoiceId = 0;

}  // namespace

float AudioClip::Length() const {
    return *this ? float(Assets::Load<Wave>(name)->Seconds()) : 0;
}

void AudioSource::Play() {
    // This comes before the checks in `StartVoice`, so playing an empty clip still ends the last
    // `Play`.
    std::erase_if(voices_, [](const Voice& voice) { return !voice.isOneShot; });
    StartVoice(clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    StartVoice(shot, true, volumeScale);
    // New voices go to the back, so the first one-shot from the front is the oldest. A thirteenth
    // pushes it out, and the voice of `Play` is passed over.
    if (std::ranges::count(voices_, true, &Voice::isOneShot) > kMaxOneShots)
        voices_.erase(std::ranges::find(voices_, true, &Voice::isOneShot));
}

void AudioSource::StartVoice(const AudioClip& sound, bool isOneShot, float volumeScale) {
    if (!sound || !IsActiveAndEnabled()) return;
    voices_.push_back({nextVoiceId++, Assets::Load<Wave>(sound.name), isOneShot, volumeScale});
}

float AudioSource::Speed() const {
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::OnEnable() {
    sources.Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    sources.Remove(*this);
}

void AudioSource::AdvanceAll() {
    if (allPaused) return;
    sources.ForEach([](AudioSource& source) {
        for (Voice& voice : source.voices_) {
            voice.seconds += double{source.Speed()} / Time::kTicksPerSecond;
            // Wraps before the erase below, which would otherwise end the loop. The overshoot is
            // kept: a 1 s loop that reaches 1.01 goes on from 0.01.
            if (source.Loops(voice)) voice.seconds = std::fmod(voice.seconds, voice.wave->Seconds());
        }
        std::erase_if(source.voices_,
                      [](const Voice& voice) { return voice.seconds >= voice.wave->Seconds(); });
    });
}

void AudioSource::ForEach(const std::function<void(const AudioSource&)>& visit) {
    sources.ForEach(visit);
}

void Audio::SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
}

float Audio::MasterVolume() {
    return masterVolume;
}

void Audio::SetPaused(bool paused) {
    allPaused = paused;
}

bool Audio::IsPaused() {
    return allPaused;
}

}  // namespace brawn
