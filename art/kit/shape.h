#pragma once

// Scenery is written as sums of shapes:
//
//     Shape table = Box({6, 0.5f, 4}, kWood).Up(3) + Cylinder(0.3f, 3, kSteel).At(2.5f, 0, 1.5f).Corners();
//     scenery += table.Solid().Turned(30).At(12, 0, -4);
//
// A prop stands on y 0 about its origin with its front toward -z, so `Turned(90)` faces the follow camera.
// Units are the world's: a character is 7.5 tall.

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/model.h"

namespace brawn::art {

/// Vertex-coloured triangles and the boxes that block walking. Every operation returns a changed copy.
struct Shape {
    struct Vertex {
        Vec3 position{0};
        Vec3 normal = kUp;
        Color color = kWhite;
        bool glows = false;
        bool castsShadow = true;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Each places a unit cube that is centred on the origin.
    std::vector<Mat4> solids;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) { return std::move(left += right); }

    Shape At(Vec3 offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    Shape Up(float y) const { return At({0, y, 0}); }
    /// About y; 90 takes +z to +x.
    Shape Turned(float yaw) const { return Turned(0, yaw, 0); }
    Shape Turned(float pitch, float yaw, float roll) const;
    Shape Scaled(float factor) const { return Scaled(factor, factor, factor); }
    Shape Scaled(float x, float y, float z) const;
    Shape Transformed(const Mat4& matrix) const;
    /// Stands a floor shape up to face -z: its +z becomes up.
    Shape Upright() const { return Turned(-90, 0, 0); }
    /// Lays a shape that faces -z on the floor: its up becomes +z.
    Shape Flat() const { return Turned(90, 0, 0); }
    /// Tips a standing shape over: its up becomes +x.
    Shape Sideways() const { return Turned(0, 0, -90); }
    /// Moves every vertex and works the normals out again.
    Shape Warped(const std::function<Vec3(Vec3)>& move) const;
    /// Pushes vertices about by up to `amount`, without opening cracks.
    Shape Roughened(float amount, int seed) const;
    /// With hard edges between all faces.
    Shape Faceted() const;
    /// Visible from behind too: for flags, leaves and awnings.
    Shape TwoSided() const;

    /// This and its mirror image in x, in z, or in both.
    Shape MirroredX() const { return *this + Scaled(-1, 1, 1); }
    Shape MirroredZ() const { return *this + Scaled(1, 1, -1); }
    Shape Corners() const { return MirroredX().MirroredZ(); }
    /// `count` copies `step` apart, centred on this one.
    Shape Repeated(int count, Vec3 step) const;
    /// `count` copies turned evenly about y, each first moved `radius` along +z.
    Shape Ring(int count, float radius = 0) const;

    Shape Painted(Color color) const;
    /// By the position of each vertex, blending between them.
    Shape Painted(const std::function<Color(Vec3)>& paint) const;
    /// By the centre of each triangle, with crisp edges.
    Shape PaintedFaces(const std::function<Color(Vec3)>& paint) const;
    /// From the lowest vertex to the highest.
    Shape Gradient(Color bottom, Color top) const;
    /// In `count` wedges about y, as on a parasol. The shape's sides should be a multiple of it.
    Shape Gored(int count, const std::vector<Color>& colors) const;
    /// Keeps its full colour in a `Scenery`, whatever light falls on it.
    Shape Glowing() const;
    Shape Shadowless() const;

    /// Blocks walking over its whole box. Call it before turning the shape, so that the box turns too.
    Shape Solid() const;
    /// Blocks walking over a box of `size` that stands on `base`.
    Shape Solid(Vec3 size, Vec3 base = Vec3{0}) const;
    /// With nothing solid: for scenery that nobody can reach.
    Shape Passable() const;

    Bounds Extent() const;
    /// Adds a triangle of existing vertices, wound to agree with their normals. One with no area is left out.
    void Join(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Welded, for the renderer to light.
    Mesh ToMesh() const;
};

/// Adds a node that shows `shape` (which may be empty), with a child named "Solid" for each of its solids.
/// Returns the node's index.
int AddNode(Model& model, std::string name, const Shape& shape = {}, const Transform& local = {},
            int parent = -1);
/// A model of one node: for a prop that moves or is held.
Model ToModel(std::string name, const Shape& shape);

/// Toward a warm white, or a cool dark, by `amount` of 0..1.
Color Lighter(Color color, float amount);
Color Darker(Color color, float amount);
/// In -1..1, and always the same for one place and seed.
float Noise(Vec3 place, int seed = 0);
/// The element at `index`, wrapping round.
template <class List>
const auto& Cycle(const List& list, int index) {
    const int count = int(std::size(list));
    return list[(index % count + count) % count];
}

}  // namespace brawn::art
