#pragma once

#include "framework/config/stage_options.h"

namespace brawn {

/// The sandbox.
StageOptions TownStage();

}  // namespace brawn
