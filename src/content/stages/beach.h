/*
 * Declares the beach stage, which sets only a name and prefab.
 */
#pragma once

#include "framework/config/stage_options.h"

namespace brawn {

StageOptions BeachStage();

}  // namespace brawn
