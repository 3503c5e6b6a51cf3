/*
 * Does fractional arithmetic on one signed 64-bit integer that counts steps of 1/2^32, so 1.5 is
 * held as 3 * 2^31. Ints and floats convert in silently, while the way out must be spelled out.
 * Sums and products work on the unsigned bits, quotients on magnitudes with the sign put back at
 * the end. The named values are defined after the class, because a constant of its own type needs
 * it complete.
 */
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

namespace brawn {

/// A signed Q32.32 fixed-point number, for whatever must come out the same on every device.
/// Sums and products wrap; quotients and conversions saturate.
class Fix64 {
public:
    static constexpr std::int64_t MAX_VALUE = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t MIN_VALUE = std::numeric_limits<std::int64_t>::min();
    static constexpr int NUM_BITS = 64;
    static constexpr int FRACTIONAL_PLACES = 32;
    // This and the constants down to PI_OVER_2 are raw counts, not numbers: they need FromRaw to
    // become a Fix64.
    static constexpr std::int64_t ONE = std::int64_t{1} << FRACTIONAL_PLACES;
    static constexpr std::int64_t TEN = 10 * ONE;
    static constexpr std::int64_t HALF = ONE / 2;
    static constexpr std::int64_t PI_TIMES_2 = 26986075409;
    static constexpr std::int64_t PI = 13493037704;
    static constexpr std::int64_t PI_OVER_2 = 6746518852;
    static constexpr int LUT_SIZE = 205887;

    static const Fix64 MaxValue, MinValue, One, Ten, Half, Zero, PositiveInfinity, NegativeInfinity, NaN;
    /// 10^-1 to 10^-8.
    static const Fix64 EN1, EN2, EN3, EN4, EN5, EN6, EN7, EN8, Epsilon;

    constexpr Fix64() = default;
    // Any 32-bit int fits. The lowest, -2^31, lands exactly on MIN_VALUE, the raw value of NaN.
    constexpr Fix64(int value) : _serializedValue(value * ONE) {}
    /// Truncates toward zero. What is not a number becomes 0.
    constexpr Fix64(float value) {
        constexpr float kLimit = 0x1p31f;
        // The limits are tested first, because casting a float that is out of the integer's range
        // is undefined.
        if (value >= kLimit) {
            _serializedValue = MAX_VALUE;
        } else if (value <= -kLimit) {
            _serializedValue = MIN_VALUE;
        } else if (value == value) {
            // Scaling by a power of two is exact here; only the cast drops anything.
            _serializedValue = static_cast<std::int64_t>(value * 0x1p32f);
        }
    }

    static constexpr Fix64 FromRaw(std::int64_t raw) {
        Fix64 value;
        value._serializedValue = raw;
        return value;
    }
    constexpr std::int64_t Raw() const { return _serializedValue; }

    constexpr explicit operator float() const { return static_cast<float>(_serializedValue) * 0x1p-32f; }
    /// The floor: -1.5 gives -2.
    constexpr explicit operator std::int64_t() const { return _serializedValue >> FRACTIONAL_PLACES; }
    // Floors as well: -0.5 gives -1. After the shift the whole part always fits an int.
    constexpr explicit operator int() const {
        return static_cast<int>(_serializedValue >> FRACTIONAL_PLACES);
    }
    std::string ToString() const;

    // Compares raw values, so NaN is an ordinary number here: equal to itself and below all
    // others.
    friend constexpr auto operator<=>(Fix64, Fix64) = default;

    friend constexpr Fix64 operator+(Fix64 a, Fix64 b) { return Wrapped(a.Bits() + b.Bits()); }
    friend constexpr Fix64 operator-(Fix64 a, Fix64 b) { return Wrapped(a.Bits() - b.Bits()); }
    constexpr Fix64 operator-() const { return Wrapped(0 - Bits()); }

    /// Rounds down.
    friend constexpr Fix64 operator*(Fix64 a, Fix64 b) {
        // In halves, because 32-bit phones have no 128-bit integer.
        return Wrapped((a.High() * b.High() << FRACTIONAL_PLACES) + a.High() * b.Low() + a.Low() * b.High() +
                       (a.Low() * b.Low() >> FRACTIONAL_PLACES));
    }

    /// Rounds to nearest, ties away from zero. Dividing by zero gives -1.
    friend constexpr Fix64 operator/(Fix64 a, Fix64 b) {
        if (b.Raw() == 0) return -1;
        const bool negative = (a.Raw() < 0) != (b.Raw() < 0);
        const std::uint64_t divisor = b.Magnitude();
        std::uint64_t quotient = a.Magnitude() / divisor;
        std::uint64_t remainder = a.Magnitude() % divisor;
        // A whole part of 2^31 or more cannot be held. 2^30 / 0.5 has raw values 2^62 and 2^31,
        // whose quotient 2^31 equals HALF, so it gives MaxValue.
        if (quotient >= HALF) return FromRaw(negative ? MIN_VALUE + 2 : MAX_VALUE - 1);
        // Long division, one bit past the last place; that bit is then rounded away.
        for (int bit = 0; bit <= FRACTIONAL_PLACES; ++bit) {
            // Cannot overflow: the remainder is below the divisor, which is at most 2^63.
            remainder <<= 1;
            quotient = quotient << 1 | (remainder >= divisor);
            if (remainder >= divisor) remainder -= divisor;
        }
        // For 2 / 3 the loop leaves 5726623061, which is odd, so 2863311530 goes up to 2863311531.
        // The sign is applied afterwards, which is why ties go away from zero on both sides.
        const std::uint64_t rounded = (quotient >> 1) + (quotient & 1);
        return Wrapped(negative ? 0 - rounded : rounded);
    }

    constexpr Fix64& operator+=(Fix64 other) { return *this = *this + other; }
    constexpr Fix64& operator-=(Fix64 other) { return *this = *this - other; }
    constexpr Fix64& operator*=(Fix64 other) { return *this = *this * other; }
    constexpr Fix64& operator/=(Fix64 other) { return *this = *this / other; }

    // The low bits count up from the floor even below zero: -1.5 is -2 plus 0.5, and taking off
    // the 0.5 leaves -2.
    static constexpr Fix64 Floor(Fix64 value) { return Wrapped(value.Bits() - value.Low()); }
    static constexpr int Sign(Fix64 value) { return (value.Raw() > 0) - (value.Raw() < 0); }
    static constexpr Fix64 Abs(Fix64 value) {
        // MIN_VALUE has no positive twin, so it gives MaxValue instead.
        return value.Raw() == MIN_VALUE ? FromRaw(MAX_VALUE - 1) : Wrapped(value.Magnitude());
    }

private:
    // Unsigned arithmetic is the kind that is allowed to wrap.
    static constexpr Fix64 Wrapped(std::uint64_t bits) { return FromRaw(static_cast<std::int64_t>(bits)); }
    constexpr std::uint64_t Bits() const { return static_cast<std::uint64_t>(_serializedValue); }
    // The shift keeps the sign, so High * 2^32 + Low gives the same bits back for negative values
    // too. The product relies on that.
    constexpr std::uint64_t High() const {
        return static_cast<std::uint64_t>(_serializedValue >> FRACTIONAL_PLACES);
    }
    constexpr std::uint64_t Low() const { return Bits() & (ONE - 1); }
    // Unsigned, because 2^63, the magnitude of MIN_VALUE, does not fit the signed type.
    constexpr std::uint64_t Magnitude() const { return _serializedValue < 0 ? 0 - Bits() : Bits(); }

    std::int64_t _serializedValue = 0;
};

// The ends of the raw range are set aside for the infinities and NaN, so the largest and smallest
// numbers stop just short of them. The operators do not treat those values specially.
inline constexpr Fix64 Fix64::MaxValue = FromRaw(MAX_VALUE - 1);
inline constexpr Fix64 Fix64::MinValue = FromRaw(MIN_VALUE + 2);
inline constexpr Fix64 Fix64::One = FromRaw(ONE);
inline constexpr Fix64 Fix64::Ten = FromRaw(TEN);
inline constexpr Fix64 Fix64::Half = FromRaw(HALF);
inline constexpr Fix64 Fix64::Zero = 0;
inline constexpr Fix64 Fix64::PositiveInfinity = FromRaw(MAX_VALUE);
inline constexpr Fix64 Fix64::NegativeInfinity = FromRaw(MIN_VALUE + 1);
inline constexpr Fix64 Fix64::NaN = FromRaw(MIN_VALUE);
// Rounded by the division above, so it is the nearest step to 0.1 and not exactly 0.1.
inline constexpr Fix64 Fix64::EN1 = One / 10;
inline constexpr Fix64 Fix64::EN2 = One / 100;
inline constexpr Fix64 Fix64::EN3 = One / 1'000;
inline constexpr Fix64 Fix64::EN4 = One / 10'000;
inline constexpr Fix64 Fix64::EN5 = One / 100'000;
inline constexpr Fix64 Fix64::EN6 = One / 1'000'000;
inline constexpr Fix64 Fix64::EN7 = One / 10'000'000;
inline constexpr Fix64 Fix64::EN8 = One / 100'000'000;
// A tolerance of 0.001, far wider than the smallest step.
inline constexpr Fix64 Fix64::Epsilon = EN3;

}  // namespace brawn
