// Two things that stand apart look as if the player could go between them. Where the gap is narrower than he
// is, or barely wider, a drag into it holds him there, pressed between the two and running on the spot.

#include <fmt/format.h>

#include <set>

#include "content/stages/beach.h"
#include "content/stages/beach_plan.h"
#include "content/stages/town.h"
#include "content/stages/town_plan.h"
#include "engine/core/time.h"
#include "engine/physics/ground_outline.h"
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

/// A collider's outline on the ground, and what it belongs to.
struct Footprint {
    std::string name;
    GroundOutline outline;
};

float Gap(const Footprint& a, const Footprint& b) {
    return brawn::Gap(a.outline, b.outline);
}

std::string NameOf(const GameObject& object) {
    const GameObject* parent = object.Parent();
    return parent ? NameOf(*parent) + "/" + object.name : object.name;
}

class PocketsTest : public HubTest {
protected:
    /// Every still thing below `stage` that stands at the height of the player's body.
    static std::vector<Footprint> Footprints(GameObject& stage) {
        const float bottom = kGroundHeight + 0.05f, top = kGroundHeight + kFighterHeight;
        std::vector<Footprint> prints;
        stage.Visit([&](GameObject& object) {
            if (!object.IsActiveInHierarchy() || object.GetInParent<Rigidbody>()) return;
            for (const auto& component : object.Components()) {
                const auto* collider = dynamic_cast<const Collider*>(component.get());
                if (!collider || collider->isTrigger || !collider->IsActiveAndEnabled()) continue;
                const Bounds bounds = collider->WorldBounds();
                if (bounds.max.y < bottom || bounds.min.y > top) continue;
                prints.push_back(
                    {NameOf(object), {collider->GroundOutline(), collider->WorldExtents().radius}});
            }
        });
        std::erase_if(prints, [&](const Footprint& print) {
            // The ground itself, wider than the map.
            const std::vector<Vec2>& corners = print.outline.corners;
            return corners.size() == 4 && std::max(std::abs(corners[2].x - corners[0].x),
                                                   std::abs(corners[2].y - corners[0].y)) > kWiderThanAnyMap;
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
        EXPECT_LE(2 * radius, kFighterWidth);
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
                if (Gap(print, {"", {{at}, radius}}) < kTouching) touched.push_back(&print);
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
                        Gap(*apart[0], *apart[1]), apart[0]->name, apart[0]->outline.Middle().x,
                        apart[0]->outline.Middle().y, apart[1]->name, apart[1]->outline.Middle().x,
                        apart[1]->outline.Middle().y, held.x, held.y));
                }
            }
        }
        return {pockets.begin(), pockets.end()};
    }

    static constexpr float kStep = 1.0f / Time::kTicksPerSecond;
};

// The whole town, the farm within its fence too, in strips across the avenues that run side by side.
constexpr int kStrips = 4;

class TownPocketsTest : public PocketsTest, public testing::WithParamInterface<int> {};

TEST_P(TownPocketsTest, NothingHoldsThePlayerAnywhereInTheTown) {
    // A later launch, when the walkers and the pads are out.
    GameConstants::SetIntPref(integerPref::GamePlayed, 1);
    GameObject& town = CreateObject("Origin").SetPosition(kTownOrigin).AddChild(TownStage().prefab);
    Tick();
    const float strip = (town::kMax.x - town::kMin.x) / kStrips;
    const Vec2 min{town::kMin.x + strip * float(GetParam()), town::kMin.y};
    for (const std::string& pocket : Pockets(town, min, {min.x + strip, town::kMax.y}))
        ADD_FAILURE() << pocket;
}

INSTANTIATE_TEST_SUITE_P(Strips, TownPocketsTest, testing::Range(0, kStrips));

TEST_F(PocketsTest, NothingHoldsThePlayerAnywhereOnTheBeach) {
    GameObject& beach = CreateObject("Origin").SetPosition(kBeachOrigin).AddChild(BeachStage().prefab);
    Tick();
    const Vec2 start{kPlayerStart.x, kPlayerStart.z};
    for (const std::string& pocket : Pockets(beach, start + Vec2{beach::kBack, -beach::kHalfWidth},
                                             start + Vec2{beach::kPaddleLimit, beach::kHalfWidth}))
        ADD_FAILURE() << pocket;
}

}  // namespace
}  // namespace brawn
