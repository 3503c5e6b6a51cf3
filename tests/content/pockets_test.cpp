// Two things that stand apart look as if the player could go between them. Where the gap is narrower than he
// is, or barely wider, a drag into it holds him there, pressed between the two and running on the spot.

#include <fmt/format.h>

#include <set>

#include "content/stages/town.h"
#include "content/stages/town_plan.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/world/character_sandbox_movement.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

constexpr float kWiderThanAnyMap = 400;
/// Closer than this, they touch, and look it.
constexpr float kTouching = 0.05f;

// The drags start this far apart, and go eight ways.
constexpr float kSpacing = 2;
constexpr float kInset = 1;
constexpr int kWays = 8;
/// Long enough to cross a plot's width of open ground and lean into what stands at its far side.
constexpr float kPushSeconds = 0.75f;
/// Turned this far, a drag slides him out of a corner whose sides he can see.
constexpr float kTurn = kPi / 4;
constexpr float kTurnSeconds = 0.3f;
constexpr float kFreed = 0.5f;

/// The outline of a collider on the ground, as corners round it, and the rounding round those.
struct Footprint {
    std::string name;
    std::vector<Vec2> corners;
    float radius;
};

std::string NameOf(const GameObject& object) {
    const GameObject* parent = object.Parent();
    return parent ? NameOf(*parent) + "/" + object.name : object.name;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = glm::dot(along, along) > 0
                        ? glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f)
                        : 0;
    return glm::distance(point, from + along * t);
}

Vec2 Middle(const Footprint& print) {
    Vec2 middle{0};
    for (const Vec2 corner : print.corners) middle += corner / float(print.corners.size());
    return middle;
}

/// Whether some edge of `a` has all of `b` on its far side. A round thing's outline is only its middle.
bool Separates(const Footprint& a, const Footprint& b) {
    const std::size_t n = a.corners.size();
    const Vec2 middle = Middle(a);
    bool hasEdges = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 from = a.corners[i], edge = a.corners[(i + 1) % n] - from;
        if (glm::length(edge) < 1e-4f) continue;
        hasEdges = true;
        Vec2 out{edge.y, -edge.x};
        if (glm::dot(out, middle - from) > 0) out = -out;
        if (std::ranges::all_of(b.corners, [&](Vec2 c) { return glm::dot(c - from, out) > 0; })) return true;
    }
    return !hasEdges;
}

/// Between the rounded outlines; 0 when they overlap.
float Gap(const Footprint& a, const Footprint& b) {
    if (!Separates(a, b) && !Separates(b, a)) return 0;
    float nearest = INFINITY;
    for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        const std::size_t n = to->corners.size();
        for (const Vec2 corner : from->corners) {
            for (std::size_t i = 0; i < n; ++i)
                nearest =
                    std::min(nearest, DistanceToSegment(corner, to->corners[i], to->corners[(i + 1) % n]));
        }
    }
    return std::max(nearest - a.radius - b.radius, 0.0f);
}

class PocketsTest : public HubTest {
protected:
    /// Every still thing below `stage` that stands at the height of the player's body.
    static std::vector<Footprint> Footprints(GameObject& stage) {
        const float bottom = kGroundHeight + 0.05f, top = kGroundHeight + 2;
        std::vector<Footprint> prints;
        stage.Visit([&](GameObject& object) {
            if (!object.IsActiveInHierarchy() || object.GetInParent<Rigidbody>()) return;
            for (const auto& component : object.Components()) {
                const auto* collider = dynamic_cast<const Collider*>(component.get());
                if (!collider || collider->isTrigger || !collider->IsActiveAndEnabled()) continue;
                const Bounds bounds = collider->WorldBounds();
                if (bounds.max.y < bottom || bounds.min.y > top) continue;
                const auto [halfSize, radius] = collider->WorldExtents();
                Footprint print{NameOf(object), {}, radius};
                for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
                    const Vec3 at = collider->WorldCenter() +
                                    object.Rotation() * (halfSize * Vec3{corner.x, 0, corner.y});
                    print.corners.push_back({at.x, at.z});
                }
                prints.push_back(std::move(print));
            }
        });
        std::erase_if(prints, [&](const Footprint& print) {
            // The ground itself, wider than the map.
            const Vec2 size = glm::abs(print.corners[2] - print.corners[0]);
            return std::max(size.x, size.y) > kWiderThanAnyMap;
        });
        return prints;
    }

    /// Drags a player hard every way from points all over the ground, and names each gap between two things
    /// that holds him: pressed into it, he stops, and a drag turned a little either way does not free him.
    std::vector<std::string> Pockets(GameObject& stage, Vec2 min, Vec2 max) {
        // The first fighter, as big as the game makes him.
        GameObject& player = Instantiate(config.characters.front().characterPrefab);
        CharacterSandboxMovement& movement = CharacterSandboxMovement::AddTo(player);
        movement.SetEnabled(false);
        Rigidbody& body = *player.Get<Rigidbody>();
        const float radius = player.Get<CapsuleCollider>()->WorldExtents().radius;
        const std::vector<Footprint> prints = Footprints(stage);
        // What he would walk into (a station, a date, a battle) is another test's business.
        stage.Visit([](GameObject& object) {
            for (const auto& component : object.Components()) {
                if (auto* collider = dynamic_cast<Collider*>(component.get());
                    collider && collider->isTrigger)
                    collider->SetEnabled(false);
            }
        });
        Physics::Step(kStep);

        const auto place = [&](Vec2 at) {
            player.SetPosition({at.x, kGroundHeight, at.y});
            body.velocity = Vec3{0};
        };
        const auto where = [&] { return Vec2{player.Position().x, player.Position().z}; };
        // As a finger held that way steers him.
        const auto drag = [&](float angle, float seconds) {
            const Vec2 from = where();
            for (int tick = 0; tick < int(seconds / kStep); ++tick) {
                body.AddForce(Vec3{std::cos(angle), 0, std::sin(angle)} * movement.moveSpeed,
                              ForceMode::VelocityChange);
                Physics::Step(kStep);
            }
            return glm::distance(where(), from);
        };
        const auto touching = [&](Vec2 at) {
            std::vector<const Footprint*> touched;
            for (const Footprint& print : prints) {
                if (Gap(print, {"", {at}, radius}) < kTouching) touched.push_back(&print);
            }
            return touched;
        };

        std::set<std::string> pockets;
        for (float x = min.x + kInset; x < max.x - kInset; x += kSpacing) {
            for (float z = min.y + kInset; z < max.y - kInset; z += kSpacing) {
                if (!touching({x, z}).empty()) continue;
                for (int way = 0; way < kWays; ++way) {
                    const float angle = 2 * kPi * float(way) / kWays;
                    place({x, z});
                    drag(angle, kPushSeconds);
                    const Vec2 held = where();
                    const std::vector<const Footprint*> touched = touching(held);
                    if (touched.size() < 2) continue;
                    const Footprint* apart[2]{};
                    for (std::size_t i = 0; i < touched.size() && !apart[0]; ++i) {
                        for (std::size_t k = i + 1; k < touched.size() && !apart[0]; ++k) {
                            if (Gap(*touched[i], *touched[k]) > kTouching)
                                apart[0] = touched[i], apart[1] = touched[k];
                        }
                    }
                    if (!apart[0]) continue;
                    const bool freed = std::ranges::any_of(std::array{-kTurn, kTurn}, [&](float turn) {
                        place(held);
                        return drag(angle + turn, kTurnSeconds) > kFreed;
                    });
                    if (freed) continue;
                    pockets.insert(fmt::format(
                        "{:.2f} wide, between {} at ({:.1f}, {:.1f}) and {} at ({:.1f}, {:.1f}): "
                        "held at ({:.1f}, {:.1f})",
                        Gap(*apart[0], *apart[1]), apart[0]->name, Middle(*apart[0]).x, Middle(*apart[0]).y,
                        apart[1]->name, Middle(*apart[1]).x, Middle(*apart[1]).y, held.x, held.y));
                }
            }
        }
        return {pockets.begin(), pockets.end()};
    }

    static constexpr float kStep = 1.0f / Time::kTicksPerSecond;
};

// Where players have been held. The drags start from the plot and a little round it.
TEST_F(PocketsTest, NothingHoldsThePlayerWhereHeWalksOutOfTheStart) {
    constexpr float kRound = 4;
    // A later launch, when the walkers and the pads are out.
    GameConstants::SetIntPref(integerPref::GamePlayed, 1);
    GameObject& town = CreateObject("Origin").SetPosition(kTownOrigin).AddChild(TownStage().prefab);
    Tick();
    const struct {
        const char* name;
        town::Plot plot;
    } places[]{{"the start plaza", town::kStartPlaza}, {"the twerk floor", town::kTwerk}};
    for (const auto& [name, plot] : places) {
        for (const std::string& pocket :
             Pockets(town, plot.center - plot.size / 2.0f - kRound, plot.center + plot.size / 2.0f + kRound))
            ADD_FAILURE() << name << ": " << pocket;
    }
}

}  // namespace
}  // namespace brawn
