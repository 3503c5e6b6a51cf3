#pragma once

#include <string>
#include <vector>

namespace brawn {

struct CharacterInfo {
    std::string characterID;
};

/// The game's configuration.
struct GlobalInfo {
    std::vector<CharacterInfo> characters;
};

}  // namespace brawn
