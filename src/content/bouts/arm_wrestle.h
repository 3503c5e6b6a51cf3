#pragma once

#include "engine/scene/template.h"

namespace brawn {

/// The arm-wrestling bout: the table, both wrestlers, the camera and the interface.
Template ArmWrestleTemplate();

}  // namespace brawn
