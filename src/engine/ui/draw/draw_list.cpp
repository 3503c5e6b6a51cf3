/*
 * Collects the triangles of interface shapes into batches and draws them with one call per batch.
 * For each shape, Begin must come first and return true: it picks the batch and remembers the
 * element, which SetColor and AddPolygon then use. The element must therefore stay alive until its
 * shape is complete. Flush uploads the shared vertices with the indices of all batches joined in
 * order, draws them and empties the list.
 */
#include "engine/ui/draw/draw_list.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/render/framebuffer.h"

namespace brawn {
namespace {

/// The same weights as in the shader.
constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};

}  // namespace

// Goes around the rectangle, as the triangle fan in AddPolygon needs.
std::array<Corner, 4> CornersOf(const Rect& rect, const Rect& uv) {
    return {{{rect.min, uv.min},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
             {rect.max, uv.max},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}};
}

DrawList::DrawList()
    : programs_{gl::Program{"ui"}, gl::Program{"ui", "#define SPRITE\n"},
                gl::Program{"ui", "#define GLYPH\n"}} {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(2, buffers_.data());
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    // The vertex array remembers this binding, so Upload gets the index buffer back just by
    // binding the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    GLuint location = 0;
    std::uintptr_t offset = 0;
    // Position, uv, colour and shade, in the order of Vertex: the offsets are 0, 12, 20 and 36
    // bytes. Changing that struct means changing this list.
    for (const int floats : {3, 2, 4, 1}) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
        offset += floats * sizeof(float);
    }
    glBindVertexArray(0);
}

DrawList::~DrawList() {
    glDeleteBuffers(2, buffers_.data());
    glDeleteVertexArrays(1, &vertexArray_);
}

// The union of the shapes rules out most of the list cheaply, but it also spans gaps between them,
// so each shape is tested before the answer is yes.
bool DrawList::Batch::Overlaps(const Rect& rect) const {
    return cover.Overlaps(rect) &&
           std::ranges::any_of(shapes, [&](const Rect& shape) { return shape.Overlaps(rect); });
}

Rect DrawList::WorldCover(const Element& element, const Rect& extent) const {
    const Rect screen{Vec2{0}, Screen::Size()};
    // A pixel's slack, for the edges that the rasteriser rounds outward.
    constexpr float kSlack = 2;
    const Mat4& matrix = element.placement.matrix;
    Rect cover{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Corner& corner : CornersOf(extent, {})) {
        // The third column is left out because shapes are flat, with z at 0.
        const Vec3 position = matrix[0] * corner.position.x + matrix[1] * corner.position.y + matrix[3];
        const Vec4 clip = *inWorld_ * Vec4{position, 1};
        // A corner level with the camera or behind it has no usable projection. Written as a
        // negation, the test catches NaN too.
        if (!(clip.w > 1e-4f)) return screen;
        const Vec2 pixel = (Vec2{clip} / clip.w * 0.5f + 0.5f) * screen.max;
        cover = cover.Union({pixel, pixel});
    }
    return Rect{cover.min - kSlack, cover.max + kSlack}.Intersection(screen);
}

bool DrawList::Begin(const Element& element, const Rect& extent, const Brush& brush) {
    const Rect screen{Vec2{0}, Screen::Size()};
    const Rect clip = inWorld_ ? screen : element.clip;
    const Rect cover = inWorld_ ? WorldCover(element, extent)
                                : Placement{element.placement.matrix, extent}.ScreenRect().Intersection(clip);
    if (cover.IsEmpty()) return false;

    element_ = &element;
    batch_ = batches_.size();
    // Walks back from the newest batch. A matching one is taken even if the shape overlaps it,
    // since a batch keeps its own drawing order; any other that overlaps ends the search, because
    // joining something older would put the shape beneath it. An image clear of the text drawn
    // after the last image can thus join that image's batch.
    for (std::size_t i = batches_.size(); i-- > 0;) {
        if (batches_[i].brush == brush && batches_[i].clip == clip) batch_ = i;
        if (batch_ == i || batches_[i].Overlaps(cover)) break;
    }
    // `batch_` still equals the size when no batch was found.
    if (batch_ == batches_.size()) batches_.push_back({brush, clip, cover});
    batches_[batch_].cover = batches_[batch_].cover.Union(cover);
    batches_[batch_].shapes.push_back(cover);
    return true;
}

// The shade carries the greyness for sprites and the fattening for the other shaders, whose colour
// is greyed right here instead.
void DrawList::SetColor(Color color, float grown) {
    Vec3 rgb{color};
    if (batches_[batch_].brush.shader == Brush::Shader::Sprite) {
        shade_ = element_->grey;
    } else {
        shade_ = grown;
        rgb = Lerp(rgb, Vec3{glm::dot(rgb, kLuminance)}, element_->grey);
    }
    // Premultiplied: a colour alpha of 0.5 in an element at 0.5 scales all four channels by 0.25.
    color_ = Vec4{rgb, 1} * (Clamp01(color.a) * element_->alpha);
}

void DrawList::AddPolygon(std::span<const Corner> corners) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const Mat4& matrix = element_->placement.matrix;
    for (const Corner& corner : corners) {
        Vec3 position = matrix[0] * corner.position.x + matrix[1] * corner.position.y + matrix[3];
        if (!inWorld_) position.z = 0;
        vertices_.push_back({position, corner.uv, color_, shade_});
    }
    std::vector<std::uint32_t>& indices = batches_[batch_].indices;
    // A fan from the first corner: four corners give 0 1 2 and 0 2 3, fewer than three give
    // nothing. Indices count from the start of the shared vertices, so Upload can join the batches
    // without shifting them.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void DrawList::Upload() {
    std::vector<std::uint32_t> indices;
    for (const Batch& batch : batches_)
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    glBindVertexArray(vertexArray_);
    // Unlike the index buffer, this binding isn't kept by the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
}

void DrawList::Flush(const Mat4& toClip) {
    if (batches_.empty()) return;
    Upload();
    for (const gl::Program& program : programs_) {
        program.Use();
        program.Set("uToClip", toClip);
    }
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // In the world every batch has the whole screen as its clip, so there is nothing to cut.
    if (!inWorld_) glEnable(GL_SCISSOR_TEST);

    std::uint32_t first = 0;
    for (const Batch& batch : batches_) {
        const auto count = static_cast<std::uint32_t>(batch.indices.size());
        // Begin may have opened a batch that never got a polygon.
        if (count == 0) continue;
        programs_[std::size_t(batch.brush.shader)].Use();
        if (batch.brush.texture) batch.brush.texture->Bind();
        if (batch.brush.cameraView) batch.brush.cameraView->BindTexture();
        // Both edges are rounded, not the size, so clips that share an edge still meet: 10.4 to
        // 20.6 becomes 10 to 21, a width of 11.
        const glm::ivec2 min{glm::round(batch.clip.min)};
        const glm::ivec2 size = glm::ivec2{glm::round(batch.clip.max)} - min;
        glScissor(viewport[0] + min.x, viewport[1] + min.y, size.x, size.y);
        gl::DrawTriangles(first, count);
        // Follows the order in which Upload joined the indices; the two loops must agree.
        first += count;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    vertices_.clear();
    batches_.clear();
}

}  // namespace brawn
