#pragma once

#include <vector>

#include "framework/config/character_info.h"

namespace brawn {

/// The first is owned from the start.
std::vector<CharacterInfo> PlayableCharacters();

}  // namespace brawn
