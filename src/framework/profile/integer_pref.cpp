/*
 * Expands the header's key list into a table with one row per key in the order of `integerPref`,
 * so each lookup is a plain index by the enumerator's value.
 */
#include "framework/profile/integer_pref.h"

#include <limits>

namespace brawn {
namespace {

// The key list writes open ends as `kLeast` and `kMost`, so both must be declared before the rows
// expand.
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kMost = std::numeric_limits<int>::max();

constexpr struct {
    std::string_view name;
    int fallback;
    int least;
    int most;
} defValues[] = {
#define BRAWN_ROW(name, fallback, least, most) {#name, fallback, least, most},
    BRAWN_PROFILE_KEYS(BRAWN_ROW)
#undef BRAWN_ROW
};

}  // namespace

std::string_view NameOf(integerPref item) {
    return defValues[static_cast<int>(item)].name;
}

int DefaultOf(integerPref item) {
    return defValues[static_cast<int>(item)].fallback;
}

std::pair<int, int> RangeOf(integerPref item) {
    const auto& row = defValues[static_cast<int>(item)];
    return {row.least, row.most};
}

}  // namespace brawn
