/*
 * Makes the wearable pieces that go over the plain kit. `KitPieces` grows one bare figure per body
 * type, and `CutFrom` cuts each garment from its own copy of it and merges the cloth into one
 * figure. `Garments` lists what a style consists of, with regions put together from the small half
 * space helpers. The cape is the exception: `AddCape` builds it vertex by vertex, for the lanky
 * and the huge body at once.
 */
#include "art/characters/kits.h"

#include "art/characters/anatomy.h"
#include "art/characters/garment.h"

namespace brawn::art {
namespace {

using sdf::HalfSpace;

/// Thicknesses: clear of the plain kit, and clear of that.
constexpr float kCloth = 0.015f;
// Layers that overlap need different thicknesses, or their surfaces would coincide.
constexpr float kOverCloth = 0.03f;

// A half space keeps the side that its normal points away from, so this keeps z above 0.
sdf::Distance Front() {
    return HalfSpace({0, 0, 0}, -kForward);
}
/// Above, and below, a V that has its point at `y`.
sdf::Distance AboveVee(float y, float slope) {
    // Keeps heights above y + slope * x, with x signed, so the plane is the V's arm on the right
    // side. With y = 1 and a slope of 2.6 the edge is at 1.13 for x = 0.05.
    return HalfSpace({0, y, 0}, {slope, -1, 0});
}
// A negative slope turns the V upside down, as the top of `Diamond` needs.
sdf::Distance BelowVee(float y, float slope) {
    return HalfSpace({0, y, 0}, {-slope, 1, 0});
}
/// Over the waistband, which dips under a heavy's belly.
sdf::Distance FromWaist(BodyType type, float offset, float side) {
    // `side` 1 keeps what is above the line and -1 what is below. The line drops toward the front:
    // at z = 0.2 it is 0.04 lower for a heavy and 0.012 for the others.
    return HalfSpace({0, 0.925f + offset, 0}, Vec3{0, 1, type == BodyType::Heavy ? 0.2f : 0.06f} * -side);
}

Garment Vest(BodyType type, std::vector<Region> trims) {
    const float width = type == BodyType::Heavy ? 0.4f : 0.3f;
    return {{FromWaist(type, -0.02f, 1), Below(1.5f), HalfSpace({width, 1.1f, 0}, {1, 0.25f, 0}),
             Around({0.3f, 1.36f}, {0.115f, 0.2f}), Around({0, 1.5f}, {0.105f, 0.12f})},
            kKitSlot,
            Even(kCloth),
            std::move(trims)};
}

Garment Belt(BodyType type, float half, BodySlot slot) {
    return {{FromWaist(type, -half - 0.01f, 1), FromWaist(type, half - 0.01f, -1), Within(0.42f)},
            slot,
            Even(kOverCloth),
            {}};
}

// Starts at 0.135, a little below the top of the plain shoes, so that no skin shows between them.
// The trim is the upper 0.04.
Garment Boots(float top) {
    return {{Above(0.135f), Below(top)}, kShoeSlot, Even(kCloth), {{Above(top - 0.04f)}}};
}

Garment Trousers(float hem) {
    // As wide at the top as the beginner's baggy shorts.
    const auto thickness = [hem](Vec3 at) {
        // The lanky body's cloth has to clear the baggy shorts, which stand off by 0.031 at their
        // hem. Halfway up to 0.6 it is 0.029. The huge body keeps 0.018 throughout.
        return Vec2{Lerp(0.02f, 0.038f, InverseLerp(hem, 0.6f, at.y)), 0.018f};
    };
    return {{Above(hem), Below(0.66f), Within(0.45f)}, kKitSlot, thickness, {}};
}

// Spans `from` to `to` as measured along the arm. The half space at x = 0.45 is needed because
// points elsewhere on the body can have the same arm coordinate.
Garment Cuffs(float from, float to, BodySlot slot) {
    return {{[=](Vec3 at) { return ToArm(at).x - to; }, [=](Vec3 at) { return from - ToArm(at).x; },
             HalfSpace({0.45f, 0, 0}, -kRight)},
            slot,
            Even(0.02f),
            {}};
}

Garment Diamond(float y, Vec2 half, float thickness) {
    // With this slope the two Vs meet at x = half.x, at height y. For y = 1.24 and halves of 0.11
    // the points are at 1.13 and 1.35 and the corner is at x = 0.11.
    const float slope = half.y / half.x;
    return {
        {AboveVee(y - half.y, slope), BelowVee(y + half.y, -slope), Front()}, kTrimSlot, Even(thickness), {}};
}

std::vector<Garment> Garments(BodyType type, KitStyle style) {
    switch (style) {
        case KitStyle::Plain: break;
        case KitStyle::Singlet:
            return {Vest(
                type,
                {{Above(1.0f), Below(1.07f)}, {Above(1.14f), Below(1.21f)}, {Above(1.28f), Below(1.35f)}})};
        case KitStyle::Champion: {
            // The plate is a box with its corners cut off: the top edge is flat up to x = 0.04 and
            // the side is 0.05 tall. It sits lower on a heavy to follow his dipping belt, and its
            // 0.048 clears the belt's 0.03.
            const float y = type == BodyType::Heavy ? 0.87f : 0.915f;
            const Garment plate{{Front(), Above(y - 0.085f), Below(y + 0.085f), Within(0.1f),
                                 AboveVee(y - 0.125f, 1), BelowVee(y + 0.125f, -1)},
                                kTrimSlot,
                                Even(0.048f),
                                {}};
            return {Belt(type, 0.06f, kShoeSlot), plate, Cuffs(0.46f, kKnucklesAlong, kShoeSlot)};
        }
        case KitStyle::Karate:
            return {Vest(type, {{Front(), AboveVee(1.0f, 2.6f), BelowVee(1.13f, 2.6f)}}),
                    Belt(type, 0.03f, kTrimSlot)};
        case KitStyle::Tuxedo: {
            // The edges spread outward from the knot: 0.026 tall at x = 0 and about 0.1 at x =
            // 0.085.
            const Garment bowTie{{Front(), Within(0.085f), AboveVee(1.33f, -0.45f), BelowVee(1.356f, 0.45f)},
                                 kShoeSlot,
                                 Even(0.034f),
                                 {}};
            return {Vest(type, {{Front(), AboveVee(1.0f, 2.8f)}}), bowTie, Belt(type, 0.035f, kShoeSlot)};
        }
        case KitStyle::Hero: return {Vest(type, {}), Diamond(1.24f, {0.11f, 0.11f}, 0.026f)};
    }
    return {};
}

/// Hangs from the nape, clear of the deepest part of the back above each point.
void AddCape(Figure& figure, BodyType type) {
    constexpr std::uint32_t kRows = 9, kColumns = 9;
    const sdf::Clay backs[] = {Anatomy{type, 0}.torso, Anatomy{type, 1}.torso};
    const auto drape = [&](int huge, float across, float down) {
        const float y = Lerp(1.44f + 0.05f * float(huge), 0.52f, down);
        float depth = 0;
        // Takes the deepest point of the back from just below this height up to the neck, so the
        // cloth falls straight from the shoulders instead of following the waist inward.
        for (float above = y - 0.04f; above < 1.5f; above += 0.02f) {
            const Vec3 hit = sdf::Trace(backs[huge], {0.07f, above, -0.5f}, kForward, 0.5f);
            depth = std::max(depth, -hit.z);
        }
        // Neighbouring columns are 0.25 apart in `across`, which is half a wave, so they alternate
        // between +1 and -1. Another column count needs another frequency.
        const float folds = 0.025f * down * std::cos(across * 4 * kPi);
        const float width = Lerp(0.11f, 0.3f + 0.08f * float(huge), std::sqrt(down));
        // The top row is sunk 0.02 into the back so that no gap shows at the nape; the others hang
        // 0.035 clear, before flare and folds.
        return Vec3{across * width, y, -depth - (down > 0 ? 0.035f : -0.02f) - 0.14f * down * down + folds};
    };
    // Two sheets 0.01 apart, facing back and front, so the cape can be seen from both sides.
    for (const float side : {-1.0f, 1.0f}) {
        const auto first = std::uint32_t(figure.vertices.size());
        for (std::uint32_t i = 0; i < kRows * kColumns; ++i) {
            const float across = 2 * float(i % kColumns) / (kColumns - 1) - 1;
            const float down = float(i / kColumns) / (kRows - 1);
            const Vec3 normal = Normalized(Vec3{across * 0.5f, 0.3f, side}), lining{0, 0, side * 0.005f};
            Figure::Vertex vertex{{drape(0, across, down) + lining, normal},
                                  {drape(1, across, down) + lining, normal}};
            vertex.weights[Spine] = down * 0.7f;
            vertex.weights[Chest] = 1 - vertex.weights[Spine];
            // As `kColumns` is odd, this test holds for the even columns. They stay white and the
            // odd ones darken toward the bottom, giving stripes along the folds. An even count
            // would make a checkerboard.
            vertex.tint = {Vec3{i % 2 == i / kColumns % 2 ? 1 : 1 - 0.25f * down}, 1};
            const std::uint32_t here = figure.Add(vertex);
            // The first column and the first row have no neighbour to the left or above to form a
            // quad with.
            if (i % kColumns == 0 || here < first + kColumns) continue;
            std::uint32_t left = here - 1, up = here - kColumns;
            const std::uint32_t corner = up - 1;
            if (side < 0) std::swap(left, up);
            figure.triangles.push_back({{corner, left, here}, kShoeSlot});
            figure.triangles.push_back({{corner, here, up}, kShoeSlot});
        }
    }
}

Figure CutFrom(const Figure& bare, const std::vector<Garment>& garments) {
    Figure pieces;
    for (const Garment& garment : garments) {
        // A fresh copy for each garment lets them overlap; on a shared figure an earlier one would
        // have used up the skin.
        Figure worn = bare;
        Wear(worn, garment);
        // All vertices are copied, even those that just the skin uses, so adding this offset is
        // enough to renumber the corners.
        const auto first = std::uint32_t(pieces.vertices.size());
        pieces.vertices.insert(pieces.vertices.end(), worn.vertices.begin(), worn.vertices.end());
        for (Figure::Triangle triangle : worn.triangles) {
            if (triangle.slot == kSkinSlot) continue;
            for (std::uint32_t& corner : triangle.corners) corner += first;
            pieces.triangles.push_back(triangle);
        }
    }
    return pieces;
}

}  // namespace

std::vector<std::pair<std::string, Figure>> KitPieces(BodyType type) {
    const Figure bare = GrowFigure(type);
    std::vector<std::pair<std::string, Figure>> pieces{{"Trousers", CutFrom(bare, {Trousers(0.23f)})},
                                                       {"Boots", CutFrom(bare, {Boots(0.37f)})}};
    for (int style = 1; style < kKitStyleCount; ++style) {
        Figure kit = CutFrom(bare, Garments(type, KitStyle(style)));
        if (KitStyle(style) == KitStyle::Hero) AddCape(kit, type);
        pieces.emplace_back("Kit" + std::to_string(style), std::move(kit));
    }
    return pieces;
}

}  // namespace brawn::art
