/*
 * Pins down a fixed-point number with 32 fractional bits, in which 1 is stored as 4294967296. One
 * test compares edge cases with raw values worked by hand, the other compares random products and
 * quotients with the same sums done in 128 bits. Sums and products wrap on overflow, while
 * quotients saturate.
 */
#include "framework/fix64.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace brawn {
namespace {

TEST(Fix64, StatedResults) {
    // Near the largest whole part, just under 2^31, so that dividing by a half asks for
    // 4,000,000,000 and has to saturate.
    const Fix64 huge = 2'000'000'000;
    const struct {
        const char* what;
        Fix64 value;
        std::int64_t raw;
    } cases[] = {
        {"3", 3, 12884901888},
        {"-1", -1, -4294967296},
        {"0.5", 0.5f, 2147483648},
        {"truncation toward zero", -1e-11f, 0},
        {"a float too large", 1e20f, Fix64::MAX_VALUE},
        {"a float too small", -INFINITY, Fix64::MIN_VALUE},
        {"not a number", NAN, 0},
        {"floor", Fix64::Floor(-1.5f), -2 * Fix64::ONE},
        {"half of a half", Fix64::Half * Fix64::Half, 1073741824},
        {"a product wraps", Fix64{65536} * 65537, 65536 * Fix64::ONE},
        {"a sum wraps", Fix64::PositiveInfinity + Fix64::FromRaw(1), Fix64::MIN_VALUE},
        {"a third", Fix64::One / 3, 1431655765},
        {"minus a third", Fix64{-1} / 3, -1431655765},
        {"a tie goes away from zero", Fix64::FromRaw(-1) / 2, -1},
        {"division by zero", huge / 0, -Fix64::ONE},
        {"zero by zero", Fix64::Zero / 0, -Fix64::ONE},
        {"a quotient too large", huge / Fix64::Half, 9223372036854775806},
        {"a quotient too small", huge / -Fix64::EN8, -9223372036854775806},
        {"the lowest by minus one", Fix64::NaN / -1, 9223372036854775806},
        {"magnitude of the lowest", Fix64::Abs(Fix64::NaN), 9223372036854775806},
        {"epsilon", Fix64::Epsilon, 4294967},
    };
    for (const auto& [what, value, raw] : cases) EXPECT_EQ(value.Raw(), raw) << what;

    EXPECT_EQ(static_cast<std::int64_t>(Fix64{-1.5f}), -2);
    EXPECT_EQ(static_cast<float>(Fix64::Half), 0.5f);
    EXPECT_EQ(Fix64{-2.25f}.ToString(), "-2.25");
    EXPECT_EQ(Fix64::Sign(Fix64::FromRaw(-1)), -1);
}

TEST(Fix64, ProductsAndQuotientsMatchWideArithmetic) {
    RandomStream random{1};
    const auto draw = [&] {
        // A statement of its own, because the operands of | have no fixed order of evaluation and
        // the numbers drawn from a seed could differ between compilers.
        const std::uint64_t high = random.Next();
        const auto bits = static_cast<std::int64_t>(high << 32 | random.Next());
        return bits >> random.Range(0, 63);
    };
    for (int i = 0; i < 20'000; ++i) {
        const std::int64_t a = draw();
        // Setting the lowest bit makes the divisor odd and so never zero.
        const std::int64_t b = draw() | 1;
        ASSERT_EQ((Fix64::FromRaw(a) * Fix64::FromRaw(b)).Raw(), std::int64_t(__int128{a} * b >> 32));

        // The doubled quotient carries one extra bit to round by: 3.67 gives 7 and (7 + 1) / 2 =
        // 4, while 3.33 gives 6 and (6 + 1) / 2 = 3.
        const __int128 twice = __int128{a} * 2 * Fix64::ONE / b;
        const __int128 nearest = (twice + (twice < 0 ? -1 : 1)) / 2;
        ASSERT_EQ((Fix64::FromRaw(a) / Fix64::FromRaw(b)).Raw(),
                  std::int64_t(std::clamp<__int128>(nearest, Fix64::MinValue.Raw(), Fix64::MaxValue.Raw())));
    }
}

}  // namespace
}  // namespace brawn
