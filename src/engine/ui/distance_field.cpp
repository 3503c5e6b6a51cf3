/*
 * Turns a fine coverage picture of a glyph into a coarser field of signed distances. Of first
 * finds where the coverage crosses one half between neighbouring pixels, and Stamp lowers the
 * squared distance of the texels around each such point. A last pass takes the roots and gives
 * them their sign, so until then `distances` holds squares.
 */
#include "engine/ui/distance_field.h"

namespace brawn {
namespace {

// Lies between two byte values, so a pixel is always clearly in or out and `here` is never zero.
constexpr float kHalfCovered = 127.5f;
/// Close to the edge every point of it counts; from further off, one for each texel is as good.
constexpr int kNearTexels = 4;

// Lowers the squared distances within `reach` of a point of the edge.
void Stamp(DistanceField& field, Vec2 point, int reach) {
    // Clamped to the field, since a point near its border reaches beyond it.
    const glm::ivec2 min = glm::max(glm::ivec2{point} - reach, 0);
    const glm::ivec2 max = glm::min(glm::ivec2{point} + reach, {field.width - 1, field.height - 1});
    for (int y = min.y; y <= max.y; ++y) {
        float* row = &field.distances[std::size_t(y) * field.width];
        const float dy = float(y) + 0.5f - point.y;
        for (int x = min.x; x <= max.x; ++x) {
            const float dx = float(x) + 0.5f - point.x;
            row[x] = std::min(row[x], dx * dx + dy * dy);
        }
    }
}

}  // namespace

DistanceField DistanceField::Of(const Coverage& shape) {
    DistanceField field{shape.width / kOversampling + 1 + 2 * kSpread,
                        shape.height / kOversampling + 1 + 2 * kSpread};
    // The starting value is also the cap: no texel ends up further than kSpread from the edge.
    field.distances.assign(std::size_t(field.width) * field.height, kSpread * kSpread);
    // From pixels to texels, then out by the spread, with y up: (8, 40) becomes (2, 10) and then
    // (-26, 38).
    const Vec2 topLeft = shape.topLeft / float{kOversampling} + Vec2{-kSpread, kSpread};
    field.box = {(topLeft - Vec2{0, field.height}) / float{kTexelsPerEm},
                 (topLeft + Vec2{field.width, 0}) / float{kTexelsPerEm}};

    const auto covered = [&](int x, int y) {
        const bool within = x >= 0 && y >= 0 && x < shape.width && y < shape.height;
        return float(within ? shape.pixels[y * shape.pitch + x] : 0) - kHalfCovered;
    };
    // Starts one pixel outside, where nothing is covered, so a shape that touches the picture's
    // border still gets an edge there.
    for (int y = -1; y < shape.height; ++y) {
        for (int x = -1; x < shape.width; ++x) {
            const float here = covered(x, y);
            const auto crossing = [&](float next, Vec2 step, int line) {
                if (here * next > 0) return;
                // The crossing is interpolated: from coverage 0 to 255 it lies halfway, from 0 to
                // 200 about 0.64 of the way.
                const Vec2 pixel = Vec2{x, y} + 0.5f + step * (here / (here - next));
                Stamp(field, pixel / float{kOversampling} + float{kSpread},
                      line % kOversampling == 0 ? kSpread : kNearTexels);
            };
            crossing(covered(x + 1, y), {1, 0}, y);
            crossing(covered(x, y + 1), {0, 1}, x);
        }
    }

    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // A texel's centre is the corner between four pixels.
            const glm::ivec2 at = (glm::ivec2{x, y} - kSpread) * kOversampling + kOversampling / 2;
            // A positive sum means mostly covered. Three full pixels and an empty one give 255, so
            // the distance below turns negative, for inside.
            const float sum = covered(at.x, at.y) + covered(at.x - 1, at.y) + covered(at.x, at.y - 1) +
                              covered(at.x - 1, at.y - 1);
            float& distance = field.distances[std::size_t(y) * field.width + x];
            distance = std::copysign(std::sqrt(distance), -sum);
        }
    }
    return field;
}

}  // namespace brawn
