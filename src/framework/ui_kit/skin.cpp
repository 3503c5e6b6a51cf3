/*
 * Draws widget backgrounds as sliced images layered on one element, through `AddLayer`, which
 * keeps them from catching raycasts.
 */
#include "framework/ui_kit/skin.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace brawn::kit {
namespace {

constexpr float kCapsuleHeight = 64;

Image& AddLayer(GameObject& element, Sprite sprite, Color tint, float scale) {
    Image& layer = element.Add<Image>(std::move(sprite), tint);
    layer.spriteScale = scale;
    layer.raycastTarget = false;
    return layer;
}

}  // namespace

Image& Dress(GameObject& element, const Skin& skin, Color color, float scale) {
    // The tinted layer goes on first, so that the untinted trim lies over it.
    Image& base = AddLayer(element, ShapeSprite(skin.name, skin.border), color, scale);
    AddLayer(element, ShapeSprite(std::string{skin.name} + "_trim", skin.border), kWhite, scale);
    return base;
}

Image& AddCapsule(GameObject& element, std::string_view shape, float height, Color tint) {
    const Insets ends{kCapsuleHeight / 2, 0, kCapsuleHeight / 2, 0};
    // A height of 96 gives a scale of 1.5, so the 32-unit ends become 48, half the height.
    return AddLayer(element, ShapeSprite(shape, ends), tint, height / kCapsuleHeight);
}

}  // namespace brawn::kit
