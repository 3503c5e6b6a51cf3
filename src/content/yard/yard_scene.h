#pragma once

#include "engine/scene/template.h"

namespace brawn {

/// A gym yard to run about in, with a panel that shows off the body and its moves.
Template YardScene();

}  // namespace brawn
