#pragma once

namespace brawn {

class Image;
struct CharacterInfo;
enum class Side;

/// A head in a hat is framed higher, by this part of the picture's height, so that the hat fits.
inline constexpr float kHatRise = 0.06f;

/// Makes `image` show the character's head and chest, `pixels` square, in place of whoever it showed. A
/// fighter who has a wardrobe wears what the profile has put on him, as he does in a fight. The picture is
/// taken once, when the image is first seen.
void ShowPortrait(Image& image, const CharacterInfo& character, int pixels);

/// The same, as sharp as the image is large, the face turned inward from `side`. Without a picture it hides
/// the image.
void ShowPortrait(Image& image, const CharacterInfo& character, Side side);

}  // namespace brawn
