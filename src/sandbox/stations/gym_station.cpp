/*
 * Switches a station off on a first launch and reports whether it did.
 */
#include "sandbox/stations/gym_station.h"

#include "framework/profile/first_launch.h"

namespace brawn {

bool GymStation::HideOnFirstLaunch() {
    if (!IsFirstLaunch()) return false;
    Owner().SetActive(false);
    return true;
}

}  // namespace brawn
