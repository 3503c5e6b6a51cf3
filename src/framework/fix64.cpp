/*
 * Prints a Fix64 by way of float, so close values may look alike.
 */
#include "framework/fix64.h"

#include <fmt/core.h>

namespace brawn {

std::string Fix64::ToString() const {
    return fmt::format("{}", static_cast<float>(*this));
}

}  // namespace brawn
