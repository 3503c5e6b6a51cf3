#pragma once

#include <string>

#include "engine/core/clock.h"

/// What the operating system provides besides a window.
namespace brawn::HostSystem {

/// The user's folder for this game's data. Empty if there is none to be had.
std::string DataFolder();
DateTime LocalTime();
/// The memory that the process holds now.
double ResidentMegabytes();

}  // namespace brawn::HostSystem
