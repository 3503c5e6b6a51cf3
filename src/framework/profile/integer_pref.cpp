#include "framework/profile/integer_pref.h"

namespace brawn {
namespace {

constexpr struct {
    std::string_view name;
    int fallback;
} defValues[] = {
#define BRAWN_ROW(name, fallback) {#name, fallback},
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

}  // namespace brawn
