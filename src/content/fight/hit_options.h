#pragma once

#include "framework/config/global_info.h"

namespace brawn {

/// The sparks, sounds and shakes of the fight's blows.
HitOptions FightHitOptions();

}  // namespace brawn
