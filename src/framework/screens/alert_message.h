#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace brawn {

/// A pop-up line. The hub fills it in before it wakes; showing and removing itself is up to the subclass.
class AlertMessage : public Component {
public:
    std::string messageText;
    Sprite messageIcon;
};

}  // namespace brawn
