#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace brawn {

/// The nearest `int`. Sums of stored values are worked out wide and brought back with this, so none wraps.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Truncates toward zero, stopping at the ends of `int`; 0 for what is not a number.
constexpr int SaturatingTruncate(double value) {
    if (value != value) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

}  // namespace brawn
