#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brawn {

/// Sound in memory: 16-bit samples, with the channels interleaved.
struct Wave {
    int rate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    double Seconds() const { return double(samples.size()) / channels / rate; }

    /// The bytes of a WAV file.
    std::string Encode() const;
    /// The bytes of a WAV file at a quarter of the size, in 4-bit IMA ADPCM, for what ships with the game.
    /// The decoded sound keeps its exact length, so a loop stays seamless. `loudest`, when given, is set to
    /// the loudest sample that decoding will give back, which a sharp attack may push past the original's.
    std::string EncodeCompact(int* loudest = nullptr) const;
    /// Reads a WAV asset, mono or stereo. Throws `AssetError`.
    static Wave Load(std::string_view name);
    /// Reads the bytes of a WAV file; `name` is for the error.
    static Wave Decode(std::string_view file, std::string_view name);
    std::size_t Bytes() const { return samples.size() * sizeof(std::int16_t); }
};

}  // namespace brawn
