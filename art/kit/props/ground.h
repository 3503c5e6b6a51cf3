#pragma once

// What is walked on. Lawn lies at y 0; paths, paving and decking on decal layers 1 to 3; round paving on 4
// and 5; mats on 6. Two things of one kind flicker where they overlap.

#include "art/kit/props/paints.h"
#include "art/kit/shapes.h"

namespace brawn::art {

/// The height for something painted on a mat.
inline constexpr float kOnMat = 7 * kLayer;

/// Mown in squares of about `tile`.
Shape Lawn(Vec2 size, Color color = kGrass, float tile = 5);
/// Plain ground from the edge of a lawn of `size` out to `reach` from its centre.
Shape Surroundings(Vec2 size, float reach, Color color = kGrass);
/// Flagstones of about `tile`, in mixed tones.
Shape Paving(Vec2 size, Color color = kPath, float tile = 2.5f);
/// Rings of flagstones. It lies over paving and paths that run into it.
Shape RoundPaving(float radius, Color color = kPath, Color accent = kBrick);
/// A pebbled path that curves through `points`.
Shape Footpath(const Path& points, float width, Color color = kPath);
Shape SteppingStones(const Path& points, Color color = kPanel);
/// Along x, with kerbs and a dashed line.
Shape Road(float length, float width = 14);
/// Boards that run along z.
Shape Decking(Vec2 size, Color color = kWood);
/// With a rim and a pale line.
Shape Mat(Vec2 size, Color color);
Shape RoundMat(float radius, Color color);

}  // namespace brawn::art
