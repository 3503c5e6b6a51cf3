#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace brawn {

/// Sample screens that between them show every widget of the kit, and then every icon.
std::vector<Builder> KitPages(std::vector<std::string> iconNames);

}  // namespace brawn
