#pragma once

#include "engine/ui/draw/sprite_cache.h"

namespace brawn {

class Image;

/// Turns an image into shapes. `pixelsPerUnit` is how large one of the element's units appears.
void PaintImage(const Image& image, const Element& element, float pixelsPerUnit, SpriteCache& sprites,
                DrawList& list);

}  // namespace brawn
