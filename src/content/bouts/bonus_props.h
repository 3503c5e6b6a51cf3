#pragma once

#include <string>

#include "framework/character/props_data.h"

namespace brawn {

/// The prop of that name on its stand, with its `Bonus`. Its origin is the slap table's.
Template BonusPropTemplate(const std::string& name);
/// The intact prop alone.
PropPicture BonusPropPicture(const std::string& name);

}  // namespace brawn
