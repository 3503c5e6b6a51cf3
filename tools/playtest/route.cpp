/*
 * Finds a walking route by a best-first search over a grid of unit squares. FindRoute lays a
 * CostMap over the ground round start and goal, and each collider that counts raises the cost of
 * the squares near it. All the marking must be done before the search, which reads those costs as
 * it spreads from the start. The search remembers for each square where it was reached from, and
 * the route is that chain followed back from the square nearest the goal. The map is built anew on
 * each call, so a route holds for the colliders as they stood then.
 */
#include "playtest/route.h"

#include <queue>

#include "engine/scene/scenes.h"

namespace brawn::playtest {
namespace {

using Cell = glm::ivec2;

// How far the search looks beyond the box round start and goal.
constexpr float kDetour = 90;
// Free space beyond the walker's own radius at which an obstacle no longer counts.
constexpr float kComfortableGap = 1.2f;
// Added to a square's basic cost of 1, so a cramped step costs as much as five open ones.
constexpr float kCrampedCost = 4;
constexpr float kTriggerCost = 200;
// Stays infinite whatever is added, and the search drops a step that is no cheaper than the
// infinity it starts from, so blocked squares are not entered.
constexpr float kBlocked = INFINITY;

// What it costs to step on each square unit of ground.
class CostMap {
public:
    // The members are initialised in the order they are declared, and each needs the one before.
    // From (0, 0) to (10, 0) the origin is (-90, -90) and the size 190 by 180.
    CostMap(Vec2 start, Vec2 goal)
        : origin_(glm::floor(glm::min(start, goal) - kDetour)),
          size_(glm::max(start, goal) + kDetour - origin_),
          costs_(std::size_t(size_.x) * size_.y, 1) {}

    int Count() const { return static_cast<int>(costs_.size()); }
    bool Holds(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y; }
    int IndexOf(Cell cell) const { return cell.y * size_.x + cell.x; }
    Cell CellOf(int index) const { return {index % size_.x, index / size_.x}; }
    // Rounds to the nearest square and may give one outside the map, which is why Mark clamps.
    Cell CellAt(Vec2 point) const { return glm::round(point - origin_); }
    Vec2 PointOf(int index) const { return origin_ + Vec2{CellOf(index)}; }
    float Cost(int index) const { return costs_[index]; }

    void Mark(const Collider& obstacle, const Collider& walker) {
        const auto [spine, radius] = walker.WorldExtents();
        // For an upright walker with its middle at 1, a spine reaching 0.5 and a radius of 0.5,
        // the feet are at 0 and solid things whose top is below 1 - 0.5 - 0.4 = 0.1 are ignored.
        const float middle = walker.WorldCenter().y;
        const Bounds box = obstacle.WorldBounds();
        // The floor, and whatever is low enough to walk over.
        if (!obstacle.isTrigger && box.max.y < middle - spine.y - radius * 0.8f) return;

        // The height on the walker's spine closest to the obstacle's middle; the gap is measured
        // from there.
        const float height = std::clamp(box.Center().y, middle - spine.y, middle + spine.y);
        const float reach = radius + kComfortableGap;
        // Only squares within reach of the obstacle's box are visited. For an obstacle wholly off
        // the map the clamped range is empty.
        const Cell first = glm::max(CellAt(Vec2{box.min.x, box.min.z} - reach), 0);
        const Cell last = glm::min(CellAt(Vec2{box.max.x, box.max.z} + reach), size_ - 1);
        for (Cell cell = first; cell.y <= last.y; ++cell.y) {
            for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
                const Vec2 point = PointOf(IndexOf(cell));
                const float gap = obstacle.Distance({point.x, height, point.y}) - radius;
                if (gap >= kComfortableGap) continue;
                // A trigger costs more the deeper the walker is in it: 200 at a gap of 0.2, 240 at
                // 0. A route that has to cross one therefore favours its edge. Something solid
                // blocks only from an overlap of more than 0.1, so a walker that merely touches a
                // wall can still move.
                const float cost = obstacle.isTrigger ? kTriggerCost * (kComfortableGap - gap)
                                   : gap < -0.1f      ? kBlocked
                                                      : kCrampedCost;
                // Costs add up: a square cramped by two walls costs 1 + 4 + 4 = 9.
                costs_[IndexOf(cell)] += cost;
            }
        }
    }

private:
    Vec2 origin_;
    Cell size_;
    std::vector<float> costs_;
};

}  // namespace

std::vector<Vec2> FindRoute(const Collider& walker, Vec2 goal, const Collider* allowed) {
    const Vec2 start{walker.WorldCenter().x, walker.WorldCenter().z};
    CostMap map{start, goal};
    Scenes::VisitObjects([&](GameObject& object) {
        for (const auto& component : object.Components()) {
            const auto* obstacle = dynamic_cast<const Collider*>(component.get());
            // The walker's own colliders are left out, or they would block the square it stands
            // on.
            if (obstacle && obstacle != allowed && obstacle->IsActiveAndEnabled() &&
                !object.IsChildOf(walker.Owner())) {
                map.Mark(*obstacle, walker);
            }
        }
    });

    // The straight distance. As each square costs at least 1, this does not overestimate what is
    // left to pay.
    const auto remaining = [&](int index) { return glm::distance(map.PointOf(index), goal); };
    std::vector<float> spent(map.Count(), INFINITY);
    std::vector<int> cameFrom(map.Count(), -1);
    using Candidate = std::pair<float, int>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    int nearest = map.IndexOf(map.CellAt(start));
    spent[nearest] = 0;
    // A point is at most 0.71 from the centre of its square, so the goal's own square ends the
    // search at 0.75. If the goal cannot be reached, the queue runs empty and `nearest` is the
    // closest square found.
    for (open.emplace(0, nearest); !open.empty() && remaining(nearest) > 0.75f;) {
        const int here = open.top().second;
        open.pop();
        if (remaining(here) < remaining(nearest)) nearest = here;
        for (Cell step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            if (!map.Holds(map.CellOf(here) + step)) continue;
            const int next = map.IndexOf(map.CellOf(here) + step);
            // A diagonal step is 1.41 long and pays that much more.
            const float cost = spent[here] + glm::length(Vec2{step}) * map.Cost(next);
            if (cost >= spent[next]) continue;
            spent[next] = cost;
            cameFrom[next] = here;
            // Older, dearer entries for the same square stay in the queue. When one is popped
            // later it uses the cheaper `spent`, so it improves nothing.
            open.emplace(cost + remaining(next), next);
        }
    }

    std::vector<Vec2> route;
    // The start has no predecessor, and its -1 ends the chain. The route therefore holds at least
    // the start's square.
    for (int index = nearest; index >= 0; index = cameFrom[index]) route.push_back(map.PointOf(index));
    std::ranges::reverse(route);
    return route;
}

}  // namespace brawn::playtest
