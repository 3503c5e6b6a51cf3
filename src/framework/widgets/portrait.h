#pragma once

namespace brawn {

class Image;
struct CharacterInfo;

/// Makes `image` show the character's head and chest, `pixels` square, in place of whoever it showed. The
/// picture is taken once, when the image is first seen.
void ShowPortrait(Image& image, const CharacterInfo& character, int pixels);

}  // namespace brawn
