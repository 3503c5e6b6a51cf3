#pragma once

// The primitives that everything is made of. Triangle counts are for the default arguments.

#include <string_view>

#include "art/kit/shape.h"

namespace brawn::art {

/// The corners of a polygon, either way round. It may be concave but must not cross itself.
using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

// These stand on y 0.

/// With rounded edges: 44 triangles.
Shape Box(Vec3 size, Color color, float bevel = 0.15f);
/// With sharp edges, for what is thin or far away: 12 triangles.
Shape Block(Vec3 size, Color color);
/// 40 triangles, or 80 with a bevel.
Shape Cylinder(float radius, float height, Color color, int sides = 10, float bevel = 0);
Shape Cone(float radius, float height, Color color, int sides = 10, float topRadius = 0);
Shape Dome(float radius, Color color, int sides = 10);
/// Spins (radius, height) points about y. List them from the bottom, out, up and in again; gentle corners
/// are smooth and sharp ones creased.
Shape Lathe(const Outline& profile, Color color, int sides = 10);
/// A ramp that rises toward +z.
Shape Wedge(Vec3 size, Color color);
/// A gable with its ridge along z.
Shape Roof(Vec3 size, Color color);
/// Raises an outline of (x, z) points.
Shape Slab(const Outline& outline, float height, Color color, float bevel = 0);

// These are centred on the origin.

/// 80 triangles; 36 with 6 sides.
Shape Sphere(float radius, Color color, int sides = 10);
/// A lumpy sphere.
Shape Blob(float radius, Color color, int seed, int sides = 8);
/// Lying flat.
Shape Torus(float radius, float thickness, Color color, int sides = 14, int tubeSides = 6);
/// Gives an outline of (x, y) points a depth along z.
Shape Extrude(const Outline& outline, float depth, Color color, float bevel = 0);

// These run between points.

Shape Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);
Shape Capsule(Vec3 from, Vec3 to, float radius, Color color, int sides = 8);
/// Capped, and tapering to `endRadius` if that is given.
Shape Tube(const Path& path, float radius, Color color, int sides = 6, float endRadius = -1);
/// A smooth path through `points`, in `steps` pieces from each to the next.
Path Spline(const Path& points, int steps = 4);
/// The path of a rope whose middle hangs `drop` low.
Path Sag(Vec3 from, Vec3 to, float drop, int steps = 8);

// Outlines, centred on the origin.

Outline Circle(float radius, int sides = 20);
Outline RoundedRect(Vec2 size, float radius, int cornerSteps = 3);
Outline Star(float radius, float innerRadius, int points = 5);

// Decals lie at y 0 and face up; `Upright()` puts one on a wall.

/// How far apart to stack decals so that they never flicker. On the ground, layers 0 to 7 take shadows.
inline constexpr float kLayer = 0.008f;

Shape Decal(const Outline& outline, Color color);
Shape Rect(Vec2 size, Color color);
Shape Disc(float radius, Color color, int sides = 20);
/// A band of `width` just inside an outline.
Shape Border(const Outline& outline, float width, Color color);
/// A band along a path.
Shape Ribbon(const Path& path, float width, Color color);
/// `count` stripes side by side along x.
Shape Stripes(Vec2 size, int count, const std::vector<Color>& colors);
Shape Checker(Vec2 size, int columns, int rows, const std::vector<Color>& colors);

/// Chunky capitals, digits and ! ? + - . ' $, centred and facing -z; each takes about 0.85 of `height` in
/// width. With a `depth` they stand out toward -z, for four times the triangles.
Shape Lettering(std::string_view text, float height, Color color, float depth = 0);

}  // namespace brawn::art
