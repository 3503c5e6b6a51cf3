#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl.h"
#include "engine/ui/elements.h"

namespace brawn {

namespace gl {
class Framebuffer;
}

/// What a batch is drawn with.
struct Brush {
    enum class Shader { Solid, Sprite, Glyph };

    Shader shader = Shader::Solid;
    const gl::Texture* texture = nullptr;
    const gl::Framebuffer* cameraView = nullptr;

    bool operator==(const Brush&) const = default;
};

/// A corner of a shape, in its element's units.
struct Corner {
    Vec2 position;
    Vec2 uv;
};
std::array<Corner, 4> CornersOf(const Rect& rect, const Rect& uv);

/// Gathers shapes from back to front and draws them in few calls: a shape joins an earlier batch with the
/// same brush if nothing drawn since overlaps it on the screen.
class DrawList {
public:
    DrawList();
    ~DrawList();

    /// Elements lead to screen pixels from here on. The list must be empty.
    void SetOnScreen() { inWorld_.reset(); }
    /// Elements lead to the world from here on, which `worldToClip` shows. The list must be empty.
    void SetInWorld(const Mat4& worldToClip) { inWorld_ = worldToClip; }

    /// The shapes that follow belong to `element` and lie within `extent` of it. False if none could be seen.
    bool Begin(const Element& element, const Rect& extent, const Brush& brush);
    /// Applies the element's alpha and greyness. Glyphs are fattened by `grown` texels.
    void SetColor(Color color, float grown = 0);
    /// Convex.
    void AddPolygon(std::span<const Corner> corners);

    /// Draws and forgets what has been gathered.
    void Flush(const Mat4& toClip);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
        float shade;
    };
    struct Batch {
        Brush brush;
        /// In screen pixels.
        Rect clip;
        Rect cover;
        std::vector<Rect> shapes;
        std::vector<std::uint32_t> indices;

        bool Overlaps(const Rect& rect) const;
    };

    void Upload();
    /// Where a shape of the element lies on the screen; all of it if that can't be told.
    Rect WorldCover(const Element& element, const Rect& extent) const;

    std::array<gl::Program, 3> programs_;
    GLuint vertexArray_ = 0;
    std::array<GLuint, 2> buffers_{};

    /// Unset on screen.
    std::optional<Mat4> inWorld_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;

    const Element* element_ = nullptr;
    std::size_t batch_ = 0;
    Color color_{1};
    float shade_ = 0;
};

}  // namespace brawn
