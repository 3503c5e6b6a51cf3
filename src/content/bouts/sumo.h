#pragma once

#include "engine/scene/template.h"

namespace brawn {

/// The sumo bout, with its cameras and interface. It builds the selected stage and the wrestlers itself.
Template SumoTemplate();

}  // namespace brawn
