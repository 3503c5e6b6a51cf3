/*
 * Runs an audio source against the game clock, first by its voices alone and then through an
 * output that records to memory. The recording tests tick the game and update the output in turn,
 * and judge the samples by their loudest value. Thresholds are loose, since they depend on the
 * sound files.
 */
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

const AudioClip kCoin{"sounds/coin.wav"};
const AudioClip kPunch{"sounds/punch.wav"};

class AudioTest : public EngineTest {
protected:
    /// The loudest sample of the next `seconds`, as a part of full scale.
    float Listen(AudioOutput& output, float seconds) {
        // The recording keeps growing, so only samples past its size at the start belong to this
        // call.
        const std::vector<std::int16_t>& heard = output.Recording().samples;
        const std::size_t first = heard.size();
        for (int i = 0; i < seconds * Time::kTicksPerSecond; ++i) {
            Tick();
            output.Update();
        }
        int peak = 0;
        // The absolute value is taken as an int, so the lowest sample, -32768, gives 32768 and a
        // level of exactly 1.
        for (std::size_t i = first; i < heard.size(); ++i) peak = std::max(peak, std::abs(heard[i]));
        return float(peak) / 32768;
    }

    AudioSource& source = CreateObject("speaker").Add<AudioSource>(kCoin);
};

TEST_F(AudioTest, AClipLastsItsLengthOverItsPitchWhateverTheTimeScale) {
    Time::SetScale(0);
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        source.pitch = pitch;
        source.Play();
        // Stops 0.03 seconds before the expected end, and the next run goes 0.03 past it, so the
        // length is pinned from both sides.
        RunFor(kCoin.Length() / pitch - 0.03f);
        EXPECT_TRUE(source.IsPlaying()) << pitch;
        RunFor(0.06f);
        EXPECT_FALSE(source.IsPlaying()) << pitch;
    }
}

TEST_F(AudioTest, ALoopOutlastsOneShotsAndStopsWithItsObject) {
    source.loop = source.playOnAwake = true;
    source.Play();
    source.PlayOneShot(kPunch);
    // An empty clip adds no voice, and playing the loop again does not add a second one: only the
    // loop and the punch remain.
    source.PlayOneShot({});
    source.Play();
    EXPECT_EQ(source.Voices().size(), 2u);
    RunFor(5);
    EXPECT_EQ(source.Voices().size(), 1u);

    source.Owner().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Owner().SetActive(true);
    // Play did nothing while the object was inactive; it is playOnAwake that starts the loop on
    // return.
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, AnOutputJoinsASoundWhereItIsAndObeysPauseVolumeAndStop) {
    source.loop = true;
    source.Play();
    // The sound runs on with no output, so the one made next has to join it 0.15 seconds before
    // the loop's end.
    RunFor(kCoin.Length() - 0.15f);
    AudioOutput output{AudioOutput::Target::Memory};
    EXPECT_LT(Listen(output, 0.1f), 0.05f) << "only the tail is left";
    EXPECT_GT(Listen(output, 0.9f), 0.2f);
    EXPECT_NEAR(output.Recording().Seconds(), 1, 0.02);

    const std::function<void(bool)> silencers[] = {
        Audio::SetPaused,
        [](bool on) { Audio::SetMasterVolume(on ? 0 : 1); },
        [&](bool on) { on ? source.Stop() : source.Play(); },
    };
    for (const auto& silence : silencers) {
        silence(true);
        // Lets the sound die away before the silence is measured.
        Listen(output, 0.1f);
        EXPECT_LT(Listen(output, 1), 0.001f);
        silence(false);
        EXPECT_GT(Listen(output, 1), 0.2f);
    }
}

TEST_F(AudioTest, APileOfSoundsIsLimitedRatherThanClipped) {
    AudioOutput output{AudioOutput::Target::Memory};
    for (int i = 0; i < 12; ++i) source.PlayOneShot(kPunch);
    const float peak = Listen(output, 0.5f);
    EXPECT_GT(peak, 0.7f);
    EXPECT_LT(peak, 0.98f);
    // Counts samples within one step of the loudest. Clipping would hold many samples at that
    // height, while a limiter leaves only a few.
    const auto atPeak = [&](int sample) { return float(std::abs(sample) + 1) >= peak * 32768; };
    EXPECT_LT(std::ranges::count_if(output.Recording().samples, atPeak), 20) << "flat tops";
}

TEST_F(AudioTest, LookingForADeviceSaysNothing) {
    ::testing::internal::CaptureStderr();
    AudioOutput{}.Update();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace brawn
