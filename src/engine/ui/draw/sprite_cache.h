#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ui/draw/draw_list.h"
#include "engine/ui/sprite.h"

namespace brawn {

/// The sprites' textures, each made when first seen at a size and dropped when long unseen.
class SpriteCache {
public:
    struct Picture {
        Brush brush;
        /// The texture coordinates of the bottom left and top right corners.
        Rect uv{{0, 1}, {1, 0}};
        /// The part that is not wholly transparent, as fractions from the bottom left.
        Rect ink{Vec2{0}, Vec2{1}};
        /// Set when all that lies inside the sprite's border has this one colour, and needs no texture.
        std::optional<Color> middle;
    };

    /// In the sprite's own units; zero for a live one with nothing to show yet.
    Vec2 SizeOf(const Sprite& sprite);
    /// For a sprite that has a size, sharp at `pixelsPerUnit`. It holds until `EndFrame`.
    Picture Get(const Sprite& sprite, float pixelsPerUnit);
    void EndFrame();

private:
    struct Raster {
        std::unique_ptr<gl::Texture> texture;
        Picture picture;
        /// What `picture.middle` was found for.
        Insets border;
        std::uint64_t version = 0;
        Vec2 size{0};
        int lastFrame = 0;
    };

    Picture GetAsset(const Sprite& sprite, float pixelsPerUnit);
    Picture GetLive(const std::shared_ptr<const TextureSource>& source);

    std::map<std::string, Vec2> sizes_;
    /// By asset, then by step of scale.
    std::map<std::string, std::map<int, Raster>> rasters_;
    std::map<std::weak_ptr<const TextureSource>, Raster, std::owner_less<>> live_;
    int frame_ = 0;
};

}  // namespace brawn
