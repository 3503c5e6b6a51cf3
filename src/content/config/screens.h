#pragma once

#include "framework/config/global_info.h"

namespace brawn {

/// Which template stands for each of the hub's screens.
GameGUI Screens();

}  // namespace brawn
