// Apart from the loader, because the art programs build this file too.

#include "engine/audio/wave.h"

namespace brawn {

std::string Wave::Encode() const {
    constexpr int kPcm = 1, kSampleBytes = 2, kFormatBytes = 16, kHeaderBytesAfterSize = 36;
    std::string file;
    const auto put = [&file](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
    };
    file += "RIFF";
    put(kHeaderBytesAfterSize + Bytes(), 4);
    file += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * kSampleBytes, 4);
    put(channels * kSampleBytes, 2);
    put(8 * kSampleBytes, 2);
    file += "data";
    put(Bytes(), 4);
    for (const std::int16_t sample : samples) put(static_cast<std::uint16_t>(sample), kSampleBytes);
    return file;
}

}  // namespace brawn
