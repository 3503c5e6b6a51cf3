#pragma once

#include <string>

#include "engine/assets/model.h"

namespace brawn::art {

/// The bytes of an ordinary glTF 2.0 binary. Throws `std::runtime_error` for a model that cannot be one.
std::string EncodeGlb(const Model& model);

}  // namespace brawn::art
