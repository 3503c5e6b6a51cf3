#pragma once

#include "engine/animation/animator_controller.h"

namespace brawn {

/// Stands, and runs while "ToRun" is set.
AnimatorController FreeRoamController();

}  // namespace brawn
