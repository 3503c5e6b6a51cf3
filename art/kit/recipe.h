#pragma once

#include <functional>
#include <string>

#include "engine/assets/model.h"

namespace brawn::art {

/// One baked file. Define it at namespace scope in any file of a baker, and the build makes it:
///
///     const Recipe kTown{"models/town.glb", BuildTown};
///
/// Recipes run side by side, so they share no mutable state, and they make the same bytes every time.
class Recipe {
public:
    /// A glTF binary.
    Recipe(std::string name, std::function<Model()> build);
    /// Any other file, given as its bytes.
    Recipe(std::string name, std::function<std::string()> bytes);
};

}  // namespace brawn::art
