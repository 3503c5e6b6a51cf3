#pragma once

#include <cstdint>
#include <iterator>

namespace brawn {

/// A small generator that gives the same numbers on every machine. Plain data, so it can be saved.
class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    constexpr std::uint32_t Next() {
        std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
    }
    /// In [0, 1).
    constexpr float Value() { return float(Next() >> 8) / (1 << 24); }
    /// In [min, max); `min` when that is empty.
    constexpr int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
    }
    constexpr float Range(float min, float max) { return min + (max - min) * Value(); }

    bool operator==(const RandomStream&) const = default;

private:
    std::uint64_t state_;
};

/// The simulation's one source of chance. Drawing and sound must never take from it.
namespace Random {

void Seed(std::uint64_t seed);
/// In [0, 1).
float Value();
/// In [min, max); `min` when that is empty.
int Range(int min, int max);
float Range(float min, float max);
/// A stream of its own, for something that needs many numbers or must save them.
RandomStream Fork();

/// One element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
}  // namespace brawn
