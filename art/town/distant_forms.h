#pragma once

#include "engine/assets/model.h"

namespace brawn::art {

/// Gives every chunk of baked scenery a child named `town::kDistantNode`: the same without its trinkets, and
/// with what is round made coarser.
void AddDistantForms(Model& model);

}  // namespace brawn::art
