#pragma once

#include <memory>
#include <string>

#include "engine/ui/rect.h"

namespace brawn {

struct Bitmap;

/// A picture that changes: a video frame, or what a camera sees. Override `Pixels` or `GlTexture`.
class TextureSource {
public:
    virtual ~TextureSource() = default;

    /// In pixels.
    virtual Vec2 Size() const = 0;
    /// A picture in memory, or null. It is sent to the GPU again whenever `Version` has changed.
    virtual const Bitmap* Pixels() const { return nullptr; }
    virtual std::uint64_t Version() const { return 0; }
    /// A texture that was rendered to (bottom row first, alpha premultiplied), or 0. Asked only while
    /// drawing.
    virtual unsigned GlTexture() const { return 0; }
};

/// Names a picture; copying one loads nothing. An SVG is rasterised when drawn, at the size it is seen at.
struct Sprite {
    Sprite() = default;
    /// `Sprite{"ui/icons/coin.svg"}`; `Sprite{"ui/panel.svg", Insets::All(48)}`.
    explicit Sprite(std::string assetName, Insets sliceBorder = {})
        : asset(std::move(assetName)), border(sliceBorder) {}
    explicit Sprite(std::shared_ptr<const TextureSource> live) : source(std::move(live)) {}

    std::string asset;
    /// The edges that do not stretch, in the picture's own units. With any, the sprite is drawn nine-sliced.
    Insets border;
    std::shared_ptr<const TextureSource> source;

    explicit operator bool() const { return !asset.empty() || source; }
    bool operator==(const Sprite& other) const { return asset == other.asset && source == other.source; }
};

}  // namespace brawn
