#pragma once

#include <vector>

#include "meta/debug/debug_functions.h"

namespace brawn {

/// Every tool that the debug panel opens, in the order of its buttons.
std::vector<DebugEntry> DebugTools();

}  // namespace brawn
