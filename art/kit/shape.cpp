/*
 * Builds scenery geometry by copying: an operation edits a copy of the shape and returns it, so
 * calls can be chained, while `+=` and `Join` change the shape in place. Edits go through
 * `EachVertex`, which keeps shared vertices shared, or `EachFace`, which splits them so that a
 * triangle can have a normal or colour of its own. The boxes that block walking travel beside the
 * triangles as matrices. `ToMesh` welds matching vertices at the end.
 */
#include "art/kit/shape.h"

#include <meshoptimizer.h>

#include "engine/core/random.h"

namespace brawn::art {
namespace {

using Vertex = Shape::Vertex;

template <class Change>
Shape EachVertex(Shape shape, Change change) {
    for (Vertex& vertex : shape.vertices) change(vertex);
    return shape;
}

// Gives every triangle vertices of its own, and lets `change` at the three.
template <class Change>
Shape EachFace(const Shape& shape, Change change) {
    Shape result{.solids = shape.solids};
    for (std::uint32_t index : shape.indices) {
        result.indices.push_back(std::uint32_t(result.vertices.size()));
        result.vertices.push_back(shape.vertices[index]);
    }
    for (std::size_t i = 0; i < result.vertices.size(); i += 3) {
        change(result.vertices[i], result.vertices[i + 1], result.vertices[i + 2]);
    }
    return result;
}

// As long as twice the triangle's area, so a sum of these leans toward the larger faces. The
// direction follows the winding.
Vec3 AreaNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

// A vector shorter than about 1e-10 has no usable direction, and normalising zero would give NaN.
Vec3 UnitOrUp(Vec3 vector) {
    return glm::dot(vector, vector) > 1e-20f ? glm::normalize(vector) : kUp;
}

void Rewind(Shape& shape) {
    for (std::size_t i = 0; i < shape.indices.size(); i += 3)
        std::swap(shape.indices[i], shape.indices[i + 1]);
}

}  // namespace

Shape& Shape::operator+=(const Shape& other) {
    // Growing a vector invalidates iterators into it, so adding a shape to itself works from a
    // copy.
    if (&other == this) return *this += Shape{other};
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    solids.insert(solids.end(), other.solids.begin(), other.solids.end());
    for (std::uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

Shape Shape::At(Vec3 offset) const {
    return Transformed(Transform{offset}.Matrix());
}

Shape Shape::Turned(float pitch, float yaw, float roll) const {
    return Transformed(glm::mat4_cast(Euler(pitch, yaw, roll)));
}

Shape Shape::Scaled(float x, float y, float z) const {
    return Transformed(Transform{.scale = {x, y, z}}.Matrix());
}

Shape Shape::Transformed(const Mat4& matrix) const {
    // The inverse transpose keeps normals square to their faces under uneven scale: with x
    // doubled, (1, 1, 0) becomes (0.5, 1, 0) before normalising. The matrix must be invertible, so
    // no axis may be scaled to 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3{matrix}));
    Shape result = EachVertex(*this, [&](Vertex& vertex) {
        vertex.position = matrix * Vec4{vertex.position, 1};
        vertex.normal = UnitOrUp(forNormals * vertex.normal);
    });
    for (Mat4& solid : result.solids) solid = matrix * solid;
    // A mirroring matrix turns the triangles inside out, so their winding is put back.
    if (glm::determinant(forNormals) < 0) Rewind(result);
    return result;
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& move) const {
    Shape result = EachVertex(*this, [&](Vertex& vertex) {
        vertex.position = move(vertex.position);
        vertex.normal = Vec3{0};
    });
    auto& moved = result.vertices;
    // Triangles add their normals to the vertices they share, so shared vertices come out smooth
    // and split ones stay creased. Solids are not moved.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 normal = AreaNormal(moved[indices[i]], moved[indices[i + 1]], moved[indices[i + 2]]);
        for (std::size_t corner = i; corner < i + 3; ++corner) moved[indices[corner]].normal += normal;
    }
    for (Vertex& vertex : moved) vertex.normal = UnitOrUp(vertex.normal);
    return result;
}

Shape Shape::Roughened(float amount, int seed) const {
    // The offset depends on position and seed alone, so split vertices at one place move together.
    // Seed 1 uses noise seeds 3 to 5 and seed 2 uses 6 to 8, so they have none in common.
    return EachVertex(*this, [&](Vertex& vertex) {
        const Vec3 p = vertex.position;
        vertex.position += amount * Vec3{Noise(p, seed * 3), Noise(p, seed * 3 + 1), Noise(p, seed * 3 + 2)};
    });
}

Shape Shape::Faceted() const {
    return EachFace(*this, [](Vertex& a, Vertex& b, Vertex& c) {
        a.normal = b.normal = c.normal = UnitOrUp(AreaNormal(a, b, c));
    });
}

Shape Shape::TwoSided() const {
    // Starting from `Passable()` keeps the solids from being added twice.
    Shape back = EachVertex(Passable(), [](Vertex& vertex) { vertex.normal = -vertex.normal; });
    Rewind(back);
    return *this + back;
}

Shape Shape::Repeated(int count, Vec3 step) const {
    Shape result;
    // Offsets are symmetric about 0: a count of 4 gives -1.5, -0.5, 0.5 and 1.5 steps.
    for (int i = 0; i < count; ++i) result += At(step * (i - (count - 1) / 2.0f));
    return result;
}

Shape Shape::Ring(int count, float radius) const {
    const Shape moved = At(0, 0, radius);
    Shape result;
    for (int i = 0; i < count; ++i) result += moved.Turned(360.0f * i / count);
    return result;
}

Shape Shape::Painted(Color color) const {
    return EachVertex(*this, [&](Vertex& vertex) { vertex.color = color; });
}

Shape Shape::Painted(const std::function<Color(Vec3)>& paint) const {
    return EachVertex(*this, [&](Vertex& vertex) { vertex.color = paint(vertex.position); });
}

Shape Shape::PaintedFaces(const std::function<Color(Vec3)>& paint) const {
    return EachFace(*this, [&](Vertex& a, Vertex& b, Vertex& c) {
        a.color = b.color = c.color = paint((a.position + b.position + c.position) / 3.0f);
    });
}

Shape Shape::Gradient(Color bottom, Color top) const {
    const Bounds box = Extent();
    return Painted([&](Vec3 p) { return Lerp(bottom, top, InverseLerp(box.min.y, box.max.y, p.y)); });
}

Shape Shape::Gored(int count, const std::vector<Color>& colors) const {
    return PaintedFaces([&](Vec3 p) {
        // The angle runs from +z toward +x. With 8 wedges and 2 colours, a face centre at 100
        // degrees gives floor(2.2) + 8 = 10, the first colour. Truncating instead would merge the
        // two wedges beside +z.
        return Cycle(colors, int(std::floor(std::atan2(p.x, p.z) / (2 * kPi) * count)) + count);
    });
}

Shape Shape::Glowing() const {
    return EachVertex(*this, [](Vertex& vertex) { vertex.glows = true; });
}

Shape Shape::Shadowless() const {
    return EachVertex(*this, [](Vertex& vertex) { vertex.castsShadow = false; });
}

Shape Shape::Solid() const {
    const Bounds box = Extent();
    // Any earlier solids are dropped, which leaves one box around the vertices as they stand now.
    return Passable().Solid(box.Size(), {box.Center().x, box.min.y, box.Center().z});
}

Shape Shape::Solid(Vec3 size, Vec3 base) const {
    Shape result = *this;
    result.solids.push_back(Transform{base + kUp * (size.y / 2), kNoRotation, size}.Matrix());
    return result;
}

Shape Shape::Passable() const {
    return {vertices, indices};
}

Bounds Shape::Extent() const {
    Bounds box;
    for (const Vertex& vertex : vertices) box.Include(vertex.position);
    return box;
}

void Shape::Join(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 normal = AreaNormal(vertices[a], vertices[b], vertices[c]);
    // Drops slivers and collapsed quads, such as those where a lathed profile meets its axis.
    if (glm::dot(normal, normal) < 1e-14f) return;
    // The corners may come in either order, but their normals must be set beforehand, as they
    // decide which side is the front.
    if (glm::dot(normal, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

Mesh Shape::ToMesh() const {
    std::vector<std::array<long, 10>> keys;
    for (const Vertex& vertex : vertices) {
        // Rounding lets nearly equal vertices match: x 1.0 and 1.0001 both give 2048. Converting
        // to whole numbers also turns -0.0 into 0, which matters because the keys are compared as
        // bytes.
        const Vec3 p = glm::round(vertex.position * 2048.0f), n = glm::round(vertex.normal * 64.0f);
        const Color c = glm::round(vertex.color * 255.0f);
        keys.push_back({long(p.x), long(p.y), long(p.z), long(n.x), long(n.y), long(n.z), long(c.r),
                        long(c.g), long(c.b), long(c.a)});
    }
    std::vector<std::uint32_t> remap(keys.size());
    const std::size_t count = meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(),
                                                          keys.data(), keys.size(), sizeof keys[0]);
    Mesh mesh;
    mesh.positions.resize(count);
    mesh.normals.resize(count);
    mesh.colors.resize(count);
    // Going by the indices passes over unused vertices, which get no place in the mesh. Of several
    // welded vertices, the last one visited supplies the values.
    for (std::uint32_t index : indices) {
        const std::uint32_t welded = mesh.indices.emplace_back(remap[index]);
        mesh.positions[welded] = vertices[index].position;
        mesh.normals[welded] = vertices[index].normal;
        mesh.colors[welded] = vertices[index].color;
    }
    return mesh;
}

Color Lighter(Color color, float amount) {
    return Lerp(color, Rgb(0xFFFDF0, color.a), amount);
}

Color Darker(Color color, float amount) {
    return Lerp(color, color * Rgb(0x1C2450), amount);
}

float Noise(Vec3 place, int seed) {
    std::uint64_t hash = std::uint64_t(seed);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding to steps of 1/97 gives places with tiny float differences the same value,
        // unless they straddle a step.
        hash = RandomStream{hash * 8191 + std::uint64_t(std::lround(place[axis] * 97))}.Next();
    }
    return RandomStream{hash}.Range(-1.0f, 1.0f);
}

}  // namespace brawn::art
