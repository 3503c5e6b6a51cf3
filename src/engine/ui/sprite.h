#pragma once

#include <memory>
#include <string>

#include "engine/ui/rect.h"

namespace brawn {

struct Bitmap;
struct RenderTexture;

/// A picture in memory that changes, such as a video's.
class TextureSource {
public:
    virtual ~TextureSource() = default;

    /// Null while there is nothing to show. Asked only while drawing.
    virtual const Bitmap* Pixels() const = 0;
    /// The pixels go to the GPU again whenever this has changed.
    virtual std::uint64_t Version() const = 0;
};

/// Names a picture; copying one loads nothing. An SVG is rasterised when drawn, at the size it is seen at.
struct Sprite {
    Sprite() = default;
    /// `Sprite{"ui/icons/coin.svg"}`; `Sprite{"ui/panel.svg", Insets::All(48)}`.
    explicit Sprite(std::string assetName, Insets sliceBorder = {})
        : asset(std::move(assetName)), border(sliceBorder) {}
    explicit Sprite(std::shared_ptr<const TextureSource> live) : source(std::move(live)) {}
    explicit Sprite(std::shared_ptr<const RenderTexture> view) : cameraView(std::move(view)) {}

    std::string asset;
    /// The edges that do not stretch, in the picture's own units. With any, the sprite is drawn nine-sliced.
    Insets border;
    std::shared_ptr<const TextureSource> source;
    std::shared_ptr<const RenderTexture> cameraView;

    explicit operator bool() const { return !asset.empty() || source || cameraView; }
    bool operator==(const Sprite& other) const {
        return asset == other.asset && source == other.source && cameraView == other.cameraView;
    }
};

}  // namespace brawn
