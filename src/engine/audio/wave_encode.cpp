// Apart from the loader, because the art programs build this file too.

#include "engine/audio/wave.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace brawn {
namespace {

// Builds a file in memory, with numbers written lowest byte first as WAV wants them, whatever the
// byte order of the machine.
class Writer {
public:
    // Writes the low `bytes` bytes of `value` and drops the rest: 44100 is 0xAC44, so in four
    // bytes it becomes 44 AC 00 00.
    void Put(std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file_ += static_cast<char>(value >> 8 * i);
    }
    void Put(std::string_view text) { file_ += text; }
    std::string Take() { return std::move(file_); }

private:
    std::string file_;
};

constexpr std::array<int, 89> kSteps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by a code without its sign bit. Small differences move one place down the step table and
// large ones up to eight places up, so the step follows the sound.
constexpr std::array<int, 8> kStepChanges = {-1, -1, -1, -1, 2, 4, 6, 8};

/// One channel's predictor, which the decoder keeps in step with.
struct AdpcmChannel {
    // The last sample as the decoder will rebuild it, not as it was given, so that coding errors
    // do not pile up.
    int predicted = 0;
    int stepIndex = 0;

    // Packs a sample into a sign bit and three bits of size, then moves the predictor as the
    // decoder will. From a fresh state the step is 7: a sample of 10 holds 7 (bit 4), the
    // remaining 3 holds the halved step 3 (bit 2), and nothing is left for 1. The code is 6,
    // `predicted` becomes 10 and `stepIndex` 6.
    std::uint8_t Code(int sample) {
        int step = kSteps[stepIndex];
        int difference = sample - predicted;
        std::uint8_t code = 0;
        if (difference < 0) {
            code = 8;
            difference = -difference;
        }
        // This eighth of a step goes in whatever the bits say. It lands the result in the middle
        // of the range that three bits leave open, and the decoder adds it too.
        int change = step >> 3;
        for (std::uint8_t bit = 4; bit; bit >>= 1, step >>= 1) {
            if (difference < step) continue;
            code |= bit;
            difference -= step;
            change += step;
        }
        predicted = std::clamp(predicted + (code & 8 ? -change : change), -32768, 32767);
        stepIndex = std::clamp(stepIndex + kStepChanges[code & 7], 0, int(kSteps.size()) - 1);
        return code;
    }
};

}  // namespace

std::string Wave::Encode() const {
    constexpr int kPcm = 1, kSampleBytes = 2, kFormatBytes = 16, kHeaderBytesAfterSize = 36;
    Writer file;
    file.Put("RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data heading
    // make the 36, then come the samples.
    file.Put(kHeaderBytesAfterSize + Bytes(), 4);
    file.Put("WAVEfmt ");
    file.Put(kFormatBytes, 4);
    file.Put(kPcm, 2);
    file.Put(channels, 2);
    file.Put(rate, 4);
    file.Put(rate * channels * kSampleBytes, 4);
    file.Put(channels * kSampleBytes, 2);
    file.Put(8 * kSampleBytes, 2);
    file.Put("data");
    file.Put(Bytes(), 4);
    for (const std::int16_t sample : samples) file.Put(static_cast<std::uint16_t>(sample), kSampleBytes);
    return file.Take();
}

std::string Wave::EncodeCompact(int* loudest) const {
    // A block starts each channel afresh from a whole sample, then packs the rest two to a byte, in runs of
    // eight samples a channel.
    constexpr int kImaAdpcm = 0x11, kBlockBytesPerChannel = 512, kHeaderBytes = 4, kRunSamples = 8;
    const int blockBytes = kBlockBytesPerChannel * channels;
    // For each channel, 508 bytes of two samples each and the whole sample in the block's header:
    // 1017.
    const int blockSamples = (kBlockBytesPerChannel - kHeaderBytes) * 2 + 1;
    const std::size_t frames = samples.size() / channels;
    // Rounds up, so 1018 frames take two blocks; an empty wave takes none.
    const std::size_t blocks = (frames + blockSamples - 1) / blockSamples;

    std::vector<AdpcmChannel> state(channels);
    std::string data;
    int peak = 0;
    // Past the end the sound is silence; the fact chunk tells the decoder where it really ends.
    const auto at = [&](std::size_t frame, int channel) {
        return frame < frames ? samples[frame * channels + channel] : std::int16_t{0};
    };
    for (std::size_t block = 0; block < blocks; ++block) {
        const std::size_t first = block * blockSamples;
        for (int channel = 0; channel < channels; ++channel) {
            AdpcmChannel& coder = state[channel];
            // Starting from the true sample stops coding errors from crossing into the next block.
            // `stepIndex` is carried over instead, and the header records it for the decoder.
            coder.predicted = at(first, channel);
            peak = std::max(peak, std::abs(coder.predicted));
            data += static_cast<char>(coder.predicted & 0xFF);
            data += static_cast<char>((coder.predicted >> 8) & 0xFF);
            data += static_cast<char>(coder.stepIndex);
            data += '\0';
        }
        // Sample 0 is already in the header, so the runs start at 1; the other 1016 make 127 full
        // runs.
        for (int run = 1; run < blockSamples; run += kRunSamples) {
            for (int channel = 0; channel < channels; ++channel) {
                for (int pair = 0; pair < kRunSamples; pair += 2) {
                    AdpcmChannel& coder = state[channel];
                    // The earlier sample must be coded first, because each call moves the
                    // predictor, and it belongs in the low half of the byte.
                    const std::uint8_t low = coder.Code(at(first + run + pair, channel));
                    peak = std::max(peak, std::abs(coder.predicted));
                    const std::uint8_t high = coder.Code(at(first + run + pair + 1, channel));
                    peak = std::max(peak, std::abs(coder.predicted));
                    data += static_cast<char>(low | high << 4);
                }
            }
        }
    }

    if (loudest) *loudest = peak;
    constexpr int kFormatBytes = 20, kFactBytes = 4;
    Writer file;
    file.Put("RIFF");
    file.Put(4 + (8 + kFormatBytes) + (8 + kFactBytes) + 8 + data.size(), 4);
    file.Put("WAVEfmt ");
    file.Put(kFormatBytes, 4);
    file.Put(kImaAdpcm, 2);
    file.Put(channels, 2);
    file.Put(rate, 4);
    // Average bytes per second: 44100 Hz mono gives 44100 * 512 / 1017 = 22201.
    file.Put(std::size_t(rate) * blockBytes / blockSamples, 4);
    file.Put(blockBytes, 2);
    file.Put(4, 2);
    // The size of the extra field that follows, samples per block. These two fields make the
    // format chunk 20 bytes where `Encode` has 16.
    file.Put(2, 2);
    file.Put(blockSamples, 2);
    file.Put("fact");
    file.Put(kFactBytes, 4);
    file.Put(frames, 4);
    file.Put("data");
    file.Put(data.size(), 4);
    file.Put(data);
    return file.Take();
}

}  // namespace brawn
