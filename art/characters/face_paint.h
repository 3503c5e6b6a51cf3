#pragma once

#include "art/kit/sdf.h"
#include "engine/assets/model.h"

namespace brawn::art {

/// A flat shape: everything between two curves.
struct Patch {
    float left, right;
    std::function<float(float)> bottom, top;

    static Patch Oval(Vec2 center, Vec2 radii);
    /// Between two parabolas that meet at both corners and sag by these amounts in the middle.
    static Patch Crescent(Vec2 from, Vec2 to, float topSag, float bottomSag);
    /// Only what is under the line through `point`.
    Patch Under(Vec2 point, float slope) const;
    Patch Inside(const Patch& other) const;
};

/// Lays flat, crisp shapes onto a head from the front, each over those before it.
class FacePaint {
public:
    explicit FacePaint(sdf::Distance skull) : skull_(std::move(skull)) {}

    void Fill(const Patch& patch, Color color);
    /// A curve from `from` that bends toward `via`, with round ends.
    void Stroke(Vec2 from, Vec2 via, Vec2 to, float fromWidth, float toWidth, Color color);
    /// `Fill` with a line round it.
    void FillOutlined(const Patch& patch, Color color, float width, Color line);
    /// Calls `draw` for the right side (+1) and then the left (-1), which is mirrored and painted as deep.
    void BothSides(const std::function<void(float side)>& draw);

    Mesh Finish() { return std::move(mesh_); }

private:
    /// Joins a row of rungs, each from its bottom to its top.
    void Ladder(const std::vector<std::pair<Vec2, Vec2>>& rungs, Color color);

    sdf::Distance skull_;
    Mesh mesh_;
    float side_ = 1;
    int layer_ = 0;
};

}  // namespace brawn::art
