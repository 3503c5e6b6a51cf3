#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace brawn {

/// Dresses its character in a kit and a head gear.
class PropsManager final : public Component {
public:
    void SetPlayerOneProps(std::string_view /*charID*/) {}
};

}  // namespace brawn
