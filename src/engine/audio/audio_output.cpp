/*
 * Plays the voices of the game's audio sources through OpenAL, on a device or into a recording in
 * memory. On an update the mixer matches its OpenAL sources to the current voices, drops those no
 * longer needed, and then, for memory, renders one tick of sound. That order matters, as the
 * rendered tick must already contain the changes. Without a device the mixer is null and updates
 * do nothing.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace brawn {
namespace {

constexpr int kRate = 44100;
// A whole number of samples, so the tick rate should divide 44100: at 60 ticks a second this would
// be 735.
constexpr int kSamplesPerTick = kRate / Time::kTicksPerSecond;
/// Room for music and a few effects together before the limiter has to step in.
constexpr float kHeadroom = 0.7f;
/// The limiter holds the mix to full scale; a recording stays a little under it.
constexpr float kRecordingPeak = 0.95f * 32767;
/// A device runs a little behind the ticks. A sound that goes this near its end is left to finish.
constexpr double kTailSeconds = 0.1;

/// Sound drivers complain on standard error about every device that they fail to find.
class MutedStandardError {
public:
    // Redirects the descriptor itself, which silences C libraries too, for the whole process until
    // the destructor restores it. If it cannot be saved, it is left alone.
    MutedStandardError() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

ALint StateOf(ALuint source) {
    // Stays AL_STOPPED if the query fails.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

/// Keeps one OpenAL source for each of the world's voices.
class AudioOutput::Mixer {
public:
    /// Null when the target cannot be opened.
    static std::unique_ptr<Mixer> Open(Target target) {
        // Lives until Open returns, so it covers both the device and the context.
        const MutedStandardError muted;
        const bool toMemory = target == Target::Memory;
        std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
        if (toMemory) {
            // RecordTick's buffer relies on this format: one float a sample at kRate.
            attributes.insert(attributes.end(), {ALC_FREQUENCY, kRate, ALC_FORMAT_CHANNELS_SOFT,
                                                 ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
        }
        // OpenAL reads the list up to a zero.
        attributes.push_back(0);

        ALCdevice* device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes.data());
        if (context) return std::make_unique<Mixer>(device, context, toMemory);
        alcCloseDevice(device);
        return nullptr;
    }

    Mixer(ALCdevice* device, ALCcontext* context, bool toMemory)
        : device_(device), context_(context), toMemory_(toMemory) {}

    // Sources go before buffers, because a buffer still attached to a source cannot be deleted.
    // The context must no longer be current when it is destroyed, and the device closes last.
    ~Mixer() {
        alcMakeContextCurrent(context_);
        for (auto& [id, channel] : channels_) alDeleteSources(1, &channel.source);
        for (auto& [wave, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void FollowWorld(bool held) {
        alcMakeContextCurrent(context_);
        alListenerf(AL_GAIN, kHeadroom * Audio::MasterVolume());
        // Unmarks the channels; Follow marks those that still have a voice, and ReleaseFinished
        // looks at the rest.
        for (auto& [id, channel] : channels_) channel.wanted = false;
        AudioSource::ForEach([&](const AudioSource& source) {
            for (const AudioSource::Voice& voice : source.Voices()) Follow(source, voice, held);
        });
        ReleaseFinished();
    }

    // Rendering is what moves a memory device's time forward, so one call must match one tick.
    void RecordTick(Wave& recording) {
        if (!toMemory_) return;
        std::array<float, kSamplesPerTick> mix;
        alcRenderSamplesSOFT(device_, mix.data(), kSamplesPerTick);
        // Full scale 1.0 is stored as 31129, and anything louder is clamped to it.
        for (const float sample : mix)
            recording.samples.push_back(
                std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * kRecordingPeak)));
    }

private:
    struct Channel {
        ALuint source = 0;
        // Keeps the wave alive, and with it the buffer that the source plays.
        std::shared_ptr<const Wave> wave;
        bool wanted = false;
        bool nearEnd = false;
    };

    void Follow(const AudioSource& source, const AudioSource::Voice& voice, bool held) {
        Channel& channel = channels_[voice.id];
        // A null wave marks a channel that the lookup has just created.
        if (!channel.wave) {
            channel.wave = voice.wave;
            alGenSources(1, &channel.source);
            alSourcei(channel.source, AL_BUFFER, ALint(BufferOf(voice.wave)));
        }
        channel.wanted = true;
        // With a 2-second wave, a voice last seen at 1.95 may ring out after it disappears; one
        // last seen at 1.0 is cut off.
        channel.nearEnd = !source.Loops(voice) && voice.wave->Seconds() - voice.seconds < kTailSeconds;
        alSourcef(channel.source, AL_GAIN, Clamp01(source.volume * voice.volumeScale));
        alSourcef(channel.source, AL_PITCH, source.Speed());
        alSourcei(channel.source, AL_LOOPING, source.Loops(voice));

        const ALint state = StateOf(channel.source);
        // Pausing a source that has not started leaves it in AL_INITIAL, so it still gets its
        // offset when the hold ends.
        if (held) {
            alSourcePause(channel.source);
        } else if (state == AL_INITIAL || state == AL_PAUSED) {
            // A new source starts where the voice already is, while a paused one resumes from its
            // own position. A stopped one is not started again.
            if (state == AL_INITIAL) alSourcef(channel.source, AL_SEC_OFFSET, float(voice.seconds));
            alSourcePlay(channel.source);
        }
    }

    ALuint BufferOf(const std::shared_ptr<const Wave>& wave) {
        const auto [entry, isNew] = buffers_.try_emplace(wave);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, wave->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         wave->samples.data(), ALsizei(wave->Bytes()), wave->rate);
        }
        return entry->second;
    }

    void ReleaseFinished() {
        std::erase_if(channels_, [](const auto& entry) {
            const Channel& channel = entry.second;
            // `nearEnd` dates from the last time the voice was followed.
            if (channel.wanted || (channel.nearEnd && StateOf(channel.source) == AL_PLAYING)) return false;
            alDeleteSources(1, &channel.source);
            return true;
        });
        // A buffer lasts as long as its wave: until the asset cache lets that go.
        std::erase_if(buffers_, [](const auto& entry) {
            if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
            return entry.first.expired();
        });
    }

    ALCdevice* device_;
    ALCcontext* context_;
    bool toMemory_;
    std::map<std::uint64_t, Channel> channels_;
    // Weak keys let the cache free a wave. Ordering by owner stays stable after a key expires,
    // which the map depends on.
    std::map<std::weak_ptr<const Wave>, ALuint, std::owner_less<>> buffers_;
};

AudioOutput::AudioOutput(Target target) : mixer_(Mixer::Open(target)), recording_{.rate = kRate} {
    // A missing device just means silence, but a recording that was asked for must work.
    if (!mixer_ && target == Target::Memory) throw std::runtime_error("sound cannot be mixed into memory");
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Update() {
    if (!mixer_) return;
    mixer_->FollowWorld(Audio::IsPaused());
    mixer_->RecordTick(recording_);
}

// Pauses the voices whatever the game's own pause state, yet still records the tick, so the
// recording keeps pace with the calls.
void AudioOutput::Hold() {
    if (!mixer_) return;
    mixer_->FollowWorld(true);
    mixer_->RecordTick(recording_);
}

}  // namespace brawn
