/*
 * Checks the camera's arithmetic and the components that steer it: projection and rays, culling by
 * frame and fog, the choice of main and current camera, blending between virtual cameras, and
 * shakes. Most cases use the fixture's camera with a view of 90 degrees, where sizes are easy to
 * work out by hand. Screen size and render settings are shared state, so they are put back after
 * use.
 */
#include "engine/render/camera.h"

#include "engine/core/application.h"
#include "engine/render/camera_shake.h"
#include "engine/render/view.h"
#include "engine/render/virtual_camera.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() { Screen::SetSize(540, 960); }
    ~CameraTest() override { Screen::SetSize(540, 960); }

    /// At (0, 5, 0), looking along +x; its picture is as tall as twice the distance.
    Camera& camera = []() -> Camera& {
        auto& added =
            CreateObject("Camera").SetPosition({0, 5, 0}).SetRotation(Euler(0, 90, 0)).Add<Camera>();
        added.fieldOfView = 90;
        return added;
    }();
};

// At distance 16 the picture is 32 units tall, so 960 pixels give 30 to a unit, and 9 units
// sideways are 270 pixels. A wider screen moves the centre, 360 + 270 = 630. A taller one keeps
// the 30 pixels and shows more above and below, 630 + 480 = 1110. The third number expected is the
// depth.
TEST_F(CameraTest, ProjectsFromTheBottomLeftAndKeepsItsWidthOnNarrowScreens) {
    const struct {
        glm::ivec2 screen;
        Vec3 point, expected;
    } cases[] = {
        {{540, 960}, {16, 5, 0}, {270, 480, 16}},
        {{540, 960}, {16, 21, -9}, {540, 960, 16}},
        {{720, 960}, {16, 21, -9}, {630, 960, 16}},
        {{540, 1260}, {16, 21, -9}, {540, 1110, 16}},
    };
    for (const auto& [screen, point, expected] : cases) {
        Screen::SetSize(screen.x, screen.y);
        EXPECT_THAT(camera.WorldToScreen(point), IsNear(expected, 0.01f));
        // The matrix used for drawing must land on the same pixel as WorldToScreen, once its range
        // of -1 to 1 is scaled to the screen.
        const Vec4 clip = View{camera}.worldToClip * Vec4{point, 1};
        EXPECT_THAT((Vec2{clip} / clip.w + 1.0f) * 0.5f * Vec2{screen}, IsNear(Vec2{expected}, 0.01f));
        const Camera::Ray ray = camera.ScreenToRay(expected);
        EXPECT_THAT(ray.origin + ray.direction * glm::distance(ray.origin, point), IsNear(point, 0.01f));
    }
}

// At depth 17, the far side of these boxes, the frame reaches 17 * 540 / 960 = 9.56 to each side.
// The box from 9 to 11 therefore crosses the edge and the one from 11 to 13 is out. The huge box
// has no corner in view, yet must count as seen.
TEST_F(CameraTest, CullsOnlyWhatIsWhollyOutOfSight) {
    camera.farClip = 100;
    const View view{camera};
    const auto sees = [&](Vec3 center, float half) { return view.Sees({center - half, center + half}); };
    EXPECT_TRUE(sees({16, 5, 0}, 1));
    EXPECT_TRUE(sees({16, 5, 10}, 1)) << "across the edge";
    EXPECT_TRUE(sees({0, 0, 0}, 500)) << "all round the camera";
    EXPECT_FALSE(sees({16, 5, 12}, 1));
    EXPECT_FALSE(sees({16, 25, 0}, 1));
    EXPECT_FALSE(sees({-16, 5, 0}, 1));
    EXPECT_FALSE(sees({102, 5, 0}, 1));
}

TEST_F(CameraTest, LeavesOutOnlyWhatLinearFogWhollyHides) {
    RenderSettings& air = RenderSettings::Current();
    const RenderSettings clear = air;
    air.fog = true;
    air.fogMode = RenderSettings::FogMode::Linear;
    air.fogStartDistance = 40;
    air.fogEndDistance = 60;
    const auto lost = [&](Vec3 center, float half) {
        return View{camera}.LosesInFog({center - half, center + half});
    };
    EXPECT_FALSE(lost({50, 5, 0}, 1)) << "in the thinning fog";
    EXPECT_FALSE(lost({62, 5, 0}, 3)) << "its near side still shows";
    EXPECT_TRUE(lost({62, 5, 0}, 1));
    // The slant distance is about 64, beyond the fog's end at 60, but the depth is at most 51.
    EXPECT_FALSE(lost({50, 5, 40}, 1)) << "the depth goes along the camera's axis, not the slant";
    EXPECT_FALSE(lost({-62, 5, 0}, 1)) << "behind is the frame's business";
    air.fogMode = RenderSettings::FogMode::Exponential;
    EXPECT_FALSE(lost({500, 5, 0}, 1)) << "exponential fog never hides all";
    air = clear;
    EXPECT_FALSE(lost({500, 5, 0}, 1));
}

TEST_F(CameraTest, MainGoesByTagAndCurrentByDepth) {
    EXPECT_EQ(Camera::Main(), nullptr);
    camera.Owner().tag = Camera::kMainTag;
    auto& second = CreateObject("Second").Add<Camera>();
    CreateObject("Card").Add<Camera>().target = std::make_shared<RenderTexture>();
    EXPECT_EQ(Camera::Main(), &camera);
    // Both have the same depth, and the one added later wins. The third camera draws to a texture
    // and so does not count.
    EXPECT_EQ(Camera::Current(), &second);
    second.depth = -1;
    EXPECT_EQ(Camera::Current(), &camera);
    camera.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Current(), &second);
}

TEST_F(CameraTest, TheBrainCutsToTheFirstShotAndBlendsToTheNewest) {
    GameObject& eye = camera.Owner();
    eye.Add<CameraBrain>();
    CreateObject("Wide").SetPosition({10, 0, 0}).Add<VirtualCamera>();
    // Its low priority keeps it from being chosen, although it is newer than the wide shot.
    CreateObject("Spare").Add<VirtualCamera>().priority = 0;
    Tick();
    EXPECT_THAT(eye.Position(), IsNear(Vec3{10, 0, 0}, 0.01f));

    auto& close = CreateObject("Close").SetPosition({20, 0, 0}).Add<VirtualCamera>();
    close.lookAt = CreateObject("Target").SetPosition({30, 0, 0});
    RunFor(0.5f);
    // Half a second is the middle of the blend, halfway from 10 to 20.
    EXPECT_THAT(eye.Position(), IsNear(Vec3{15, 0, 0}, 0.01f));
    RunFor(0.6f);
    EXPECT_THAT(eye.Forward(), IsNear(kRight, 0.01f));

    Destroy(close.Owner());
    RunFor(0.5f);
    EXPECT_NEAR(eye.Position().x, 15, 0.5f);
}

TEST_F(CameraTest, AShakeMovesThePictureButNotTheObjectAndDiesAway) {
    CameraShake::Shake(1, 0.5f);
    // A weaker, shorter shake must not replace the stronger one that is still running.
    CameraShake::Shake(0.01f, 0.01f);
    Tick(2);
    EXPECT_GT(glm::distance(camera.Eye(), Vec3{0, 5, 0}), 0.3f);
    EXPECT_EQ(camera.Owner().Position(), (Vec3{0, 5, 0}));
    RunFor(0.5f);
    EXPECT_EQ(camera.Eye(), (Vec3{0, 5, 0}));
}

}  // namespace
}  // namespace brawn
