#pragma once

#include <exception>

#include "engine/core/log.h"

namespace brawn {

/// Makes calls into an SDK, whose failures must never reach the player. False, and logged, if one threw.
template <class Calls>
bool Guarded(const Calls& calls) try {
    calls();
    return true;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return false;
}

}  // namespace brawn
