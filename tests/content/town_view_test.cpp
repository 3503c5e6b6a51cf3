// What the follow camera shows of the town round the player.

#include "content/stages/town.h"
#include "content/stages/town_plan.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/world/camera_follow_player.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

/// Higher than anything that has ducked out of the way is left.
constexpr float kKneeHeight = 1.5f;

class TownViewTest : public HubTest {
protected:
    TownViewTest() {
        GameConstants::SetIntPref(integerPref::GamePlayed, 1);
        town = CreateObject("Origin").SetPosition(kTownOrigin).AddChild(TownStage().prefab);
        Vexa::player = CreateObject("Player");
        Tick();
    }

    /// Stands the player there, with the camera behind him, and lets the scenery duck.
    const Camera& StandAt(Vec2 spot) {
        Vexa::player->SetPosition({spot.x, kGroundHeight, spot.y});
        Camera& camera = *Camera::Current();
        camera.Owner()
            .SetPosition(Vexa::player->Position() + CameraFollowPlayer{}.offset)
            .SetRotation(Euler(CameraFollowPlayer::kAngles));
        RunFor(0.5f);
        return camera;
    }

    /// How many points of whatever stands above knee height in that column the camera sees.
    int SeenAbove(const Camera& camera, Vec3 place, Vec2 halfSize) const {
        const Rect screen{Vec2{0}, Screen::Size()};
        int seen = 0;
        town->Visit([&](GameObject& node) {
            const auto* renderer = node.Get<MeshRenderer>();
            if (!node.IsActiveInHierarchy() || !renderer || !renderer->IsEnabled() || !renderer->mesh) return;
            for (const Vec3 local : renderer->mesh->positions) {
                const Vec3 point = node.TransformPoint(local);
                const Vec3 from = point - place;
                if (std::abs(from.x) > halfSize.x || std::abs(from.z) > halfSize.y) continue;
                if (point.y < kGroundHeight + kKneeHeight) continue;
                const Vec3 shown = camera.WorldToScreen(point);
                seen += shown.z > 0 && screen.Contains(Vec2{shown});
            }
        });
        return seen;
    }

    Ref<GameObject> town;
};

// Behind the bag's back wall, which ducks, and along it to its end, as he comes back from the curls.
TEST_F(TownViewTest, ComingBackPastTheBagNothingIsLeftStandingAtTheBottomOfTheScreen) {
    const Vec3 crate = town::kBagCrate + kUp * kGroundHeight;
    for (const Vec2 spot :
         {Vec2{69, 51.4f}, Vec2{66, 51.4f}, Vec2{66, 48}, Vec2{66, 46}, Vec2{66, 44}, Vec2{66.5f, 42.5f}})
        EXPECT_EQ(SeenAbove(StandAt(spot), crate, {1.8f, 1.8f}), 0) << "from " << spot.x << ", " << spot.y;
}

}  // namespace
}  // namespace brawn
