#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace brawn {

class DefaultMainMenu;

/// A woman as the screens present her.
struct DateProfile {
    std::string name;
    std::string invitation;
    /// Posed for her picture.
    Template model;
};

/// Fills the home screen's `DateMenu` and `DateButtons`. The cast goes by girl number.
void AddDateScreens(DefaultMainMenu& home, const std::vector<DateProfile>& cast);
/// The heart that floats over a woman in the town.
GameObject& AddDateMarker(GameObject& parent);

}  // namespace brawn
