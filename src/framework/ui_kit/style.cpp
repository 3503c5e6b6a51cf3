#include "framework/ui_kit/style.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace brawn::kit {

Sprite IconSprite(std::string_view name) {
    return ShapeSprite("icons/" + std::string{name});
}

Sprite ShapeSprite(std::string_view name, Insets border) {
    std::string asset = "ui/" + std::string{name} + ".svg";
    // A sprite is only loaded when drawn, so a run without a display would never notice the slip.
    if (!Assets::Exists(asset)) Log::Error("There is no picture {}", asset);
    return Sprite{std::move(asset), border};
}

}  // namespace brawn::kit
