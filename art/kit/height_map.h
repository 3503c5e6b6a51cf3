#pragma once

#include "art/kit/shape.h"

namespace brawn::art {

/// The highest surface over each point of a rectangle of ground, as seen along one direction.
class HeightMap {
public:
    /// `direction` points down; the corners are (x, z) at height `floor`.
    HeightMap(Vec2 from, Vec2 to, float floor, Vec3 direction);

    void Draw(Vec3 a, Vec3 b, Vec3 c);
    /// Whether something that was drawn lies over `point`.
    bool Covers(Vec3 point) const;
    /// A decal, at y 0, of all that is covered above `height`. It fades out over `softness`.
    Shape Silhouette(float height, float softness, Color color) const;

private:
    Vec2 ToTexels(Vec3 point) const;
    Shape CoveredCells(float height) const;

    Vec2 origin_;
    float floor_;
    Vec2 slope_;
    glm::ivec2 size_;
    std::vector<float> heights_;
};

}  // namespace brawn::art
