#pragma once

#include "framework/config/global_info.h"

namespace brawn {

/// Everything that the hub builds the game from.
GlobalInfo Configuration();

}  // namespace brawn
