#include "engine/physics/narrow_gaps.h"
#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/ground_outline.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

/// Closer than this, two things touch.
constexpr float kTouching = 0.05f;
/// A body walks over what rises no higher than this.
constexpr float kUnderfoot = 0.05f;
/// A filling takes in what of each thing lies within this many widths of the other, so that its sides meet
/// theirs at an open angle rather than leave a notch.
constexpr float kReach = 2;
/// A filling can leave a narrow gap of its own with what stands beside it, which the next round fills.
constexpr int kRounds = 4;

struct Piece {
    GroundOutline outline;
    float bottom, top;
    /// Added in this round; pieces added earlier have met everything already.
    int round = 0;
    /// Round the outline, for a quick look.
    Vec2 low{INFINITY}, high{-INFINITY};

    Piece(GroundOutline shape, float from, float to, int added)
        : outline(std::move(shape)), bottom(from), top(to), round(added) {
        for (const Vec2 corner : outline.corners)
            low = glm::min(low, corner - outline.radius), high = glm::max(high, corner + outline.radius);
    }
    bool IsWithin(const Piece& other, float distance) const {
        return glm::all(glm::lessThan(low, other.high + distance)) &&
               glm::all(glm::lessThan(other.low, high + distance)) && bottom < other.top &&
               other.bottom < top;
    }
    bool Holds(Vec2 point) const {
        return glm::all(glm::lessThanEqual(low, point)) && glm::all(glm::lessThanEqual(point, high)) &&
               Gap(outline, {{point}, 0}) == 0;
    }
};

/// Whether it is shown, as far as `scenery` decides; the scenery itself may still be waiting to go in.
bool IsShown(const GameObject& object, const GameObject& scenery) {
    for (const GameObject* at = &object; at && at != &scenery; at = at->Parent())
        if (!at->IsActive()) return false;
    return true;
}

std::vector<Piece> SolidPieces(GameObject& scenery, float height) {
    const float ground = scenery.Position().y;
    std::vector<Piece> pieces;
    scenery.Visit([&](GameObject& object) {
        if (!IsShown(object, scenery) || object.GetInParent<Rigidbody>()) return;
        for (const auto& component : object.Components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (!collider || collider->isTrigger || !collider->IsEnabled()) continue;
            const Bounds bounds = collider->WorldBounds();
            if (bounds.max.y < ground + kUnderfoot || bounds.min.y > ground + height) continue;
            pieces.emplace_back(GroundOutline{collider->GroundOutline(), collider->WorldExtents().radius},
                                bounds.min.y, bounds.max.y, 0);
        }
    });
    return pieces;
}

void AddFilling(GameObject& scenery, const std::vector<Vec2>& corners, float bottom, float top) {
    std::vector<Vec2> local;
    Vec2 low{INFINITY}, high{-INFINITY};
    for (const Vec2 corner : corners) {
        const Vec3 at = scenery.InverseTransformPoint({corner.x, bottom, corner.y});
        local.push_back({at.x, at.z});
        low = glm::min(low, local.back()), high = glm::max(high, local.back());
    }
    const Vec2 middle = (low + high) / 2.0f;
    for (Vec2& corner : local) corner -= middle;
    const float from = scenery.InverseTransformPoint({0, bottom, 0}).y;
    const float to = scenery.InverseTransformPoint({0, top, 0}).y;
    scenery.AddChild("Filling").Add<PrismCollider>(std::move(local), to - from,
                                                   Vec3{middle.x, (from + to) / 2, middle.y});
}

}  // namespace

void CloseNarrowGaps(GameObject& scenery, float width, float height) {
    std::vector<Piece> pieces = SolidPieces(scenery, height);
    const std::size_t solids = pieces.size();
    for (int round = 0; round < kRounds; ++round) {
        const std::size_t count = pieces.size();
        std::vector<Piece> added;
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t k = i + 1; k < count; ++k) {
                const Piece &a = pieces[i], &b = pieces[k];
                if ((a.round < round && b.round < round) || !a.IsWithin(b, width)) continue;
                const Nearest nearest = NearestPoints(a.outline, b.outline);
                if (nearest.gap <= kTouching || nearest.gap >= width) continue;
                // From the second round, most gaps between fillings lie in what another filling closed
                // already. Two fillings of one thing that leave a bay between them do not meet inside it.
                const auto closes = [&](const Piece& piece) {
                    return piece.round > 0 && &piece != &a && &piece != &b &&
                           std::ranges::all_of(std::array{0.25f, 0.5f, 0.75f}, [&](float along) {
                               return piece.Holds(glm::mix(nearest.onA, nearest.onB, along));
                           });
                };
                if (round > 0 && (std::ranges::any_of(pieces, closes) || std::ranges::any_of(added, closes)))
                    continue;
                std::vector<Vec2> corners = Clipped(Grown(a.outline), Grown(b.outline, kReach * width));
                for (const Vec2 corner : Clipped(Grown(b.outline), Grown(a.outline, kReach * width)))
                    corners.push_back(corner);
                corners = ConvexHull(std::move(corners));
                if (corners.size() >= 3)
                    added.emplace_back(GroundOutline{corners, 0}, std::min(a.bottom, b.bottom),
                                       std::min(a.top, b.top), round + 1);
            }
        }
        if (added.empty()) break;
        pieces.insert(pieces.end(), added.begin(), added.end());
    }
    for (std::size_t i = solids; i < pieces.size(); ++i)
        AddFilling(scenery, pieces[i].outline.corners, pieces[i].bottom, pieces[i].top);
}

}  // namespace brawn
