#include "framework/widgets/portrait.h"

#include "engine/render/model_picture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/character/props_manager.h"
#include "framework/config/character_info.h"
#include "framework/widgets/health_bar.h"

namespace brawn {
namespace {

constexpr float kInwardYaw = 20;
/// An image wider than this many canvas units gets the larger picture.
constexpr float kSharpAbove = 256;
constexpr int kSmallPixels = 256;
constexpr int kLargePixels = 512;

/// The picture's model, dressed as the fighter is: a card's picture is only ever taken of the bare look.
Template Dressed(const CharacterInfo& character) {
    const auto& [model, frame] = character.profilePictureSmall;
    if (!model) return model;
    const float rise = frame.IsEmpty() ? 0 : kHatRise * (frame.max.y - frame.min.y);
    const auto dress = [build = model.build, id = character.characterID, rise](GameObject& figure) {
        build(figure);
        auto* props = figure.Get<PropsManager>();
        if (!props) return;
        props->SetPlayerOneProps(id);
        // Lowered in its frame rather than the frame raised, which was fixed before anybody dressed him.
        if (props->headGearPosition->ChildCount() > 0) figure.SetLocalPosition({0, -rise, 0});
    };
    return {model.name, dress};
}

void Show(Image& image, const CharacterInfo& character, ModelPicture::Options options) {
    options.frame = character.profilePictureSmall.frame;
    DestroyImmediate(image.Owner().Get<ModelPicture>());
    image.sprite = Sprite{image.Owner().Add<ModelPicture>(Dressed(character), options).Texture()};
}

}  // namespace

void ShowPortrait(Image& image, const CharacterInfo& character, int pixels) {
    Show(image, character, {.width = pixels, .height = pixels});
}

void ShowPortrait(Image& image, const CharacterInfo& character, Side side) {
    const bool shown = bool{character.profilePictureSmall.model};
    image.Owner().SetActive(shown);
    if (!shown) return;
    const int pixels = LocalRectOf(image.Owner()).Size().x > kSharpAbove ? kLargePixels : kSmallPixels;
    Show(image, character,
         {.width = pixels, .height = pixels, .yaw = side == Side::Right ? kInwardYaw : -kInwardYaw});
}

}  // namespace brawn
