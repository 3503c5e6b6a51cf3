#include "framework/widgets/portrait.h"

#include "engine/render/model_picture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "framework/config/character_info.h"

namespace brawn {

void ShowPortrait(Image& image, const CharacterInfo& character, int pixels) {
    const auto& [model, frame] = character.profilePictureSmall;
    const ModelPicture::Options options{.width = pixels, .height = pixels, .frame = frame};
    DestroyImmediate(image.Owner().Get<ModelPicture>());
    image.sprite = Sprite{image.Owner().Add<ModelPicture>(model, options).Texture()};
}

}  // namespace brawn
