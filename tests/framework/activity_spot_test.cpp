/*
 * Checks two sides of an activity spot: which bodies its trigger reports, and how its floating
 * name yields to a nearer marker on screen. The first test moves bodies by hand and reads a log of
 * entries and exits. The second places three stations before a camera set at the follow camera's
 * angles and compares how opaque their markers end up.
 */
#include "framework/world/activity_spot.h"

#include "engine/core/application.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/world/camera_follow_player.h"
#include "framework/world/player_trigger.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

// Appends "+name" on entry and "-name" on exit, so one string shows who came, in what order and
// how many times.
class Visits final : public PlayerTrigger {
public:
    std::string seen;

private:
    void OnPlayerEnter(GameObject& player) override { seen += "+" + player.name; }
    void OnPlayerExit(GameObject& player) override { seen += "-" + player.name; }
};

using ActivitySpotTest = EngineTest;

TEST_F(ActivitySpotTest, OnlyThePlayerSetsItOffEvenWhileItIsHidden) {
    ActivitySpot& spot =
        ActivitySpot::Build(CreateObject("Town"), "Squats", Vec3{0}, {"squat", "Squats", kWhite});
    // The log sits on the spot's own object, and hiding the spot must not silence it.
    const Visits& visits = spot.Owner().Add<Visits>();
    spot.SetShown(false);

    // The stranger has a collider and a rigidbody too, but must leave no trace in the log.
    GameObject& stranger = CreateObject("Stranger");
    stranger.Add<SphereCollider>();
    stranger.Add<Rigidbody>();
    GameObject& player = CreateObject("Player");
    // With its movement off, the player stays under the control of the SetPosition calls below.
    CharacterSandboxMovement::AddTo(player).Deactivate();
    player.SetPosition({0, 3, 0});
    Tick(3);
    player.SetPosition({20, 3, 0});
    Tick(3);

    EXPECT_EQ(visits.seen, "+Player-Player");
}

// Seen from the follow camera, a station straight behind another floats its name just under the nearer one's
// disc. The farther name gives way; the nearer one and one off to the side stay.
TEST_F(ActivitySpotTest, ANameBehindANearerMarkerGivesWay) {
    Screen::SetSize(540, 960);
    GameObject& eye = CreateObject("Camera");
    eye.tag = Camera::kMainTag;
    eye.SetPosition({0, 15, 0}).SetRotation(Euler(CameraFollowPlayer::kAngles));
    const Camera& camera = eye.Add<Camera>();
    GameObject& town = CreateObject("Town");
    // The return type is spelled out because a deduced one would drop the reference.
    const auto spot = [&town](const char* name, Vec3 at) -> ActivitySpot& {
        return ActivitySpot::Build(town, name, at, {"squat", name, kWhite});
    };
    const ActivitySpot& near = spot("Squats", {30, 0, 0});
    const ActivitySpot& behind = spot("Punch", {38, 0, 0});
    const ActivitySpot& aside = spot("Curls", {38, 0, 8});
    // The opacities are compared with exactly 0 and 1, so the change has to be complete by now.
    Tick(30);

    // These two check the scene itself: the farther name really meets the nearer marker, and the
    // one aside does not. Without them a moved camera could make the test pass or fail for the
    // wrong reason.
    ASSERT_TRUE(behind.CaptionOnScreen(camera)->Overlaps(*near.MarkerOnScreen(camera)));
    ASSERT_FALSE(aside.MarkerOnScreen(camera)->Overlaps(*near.MarkerOnScreen(camera)));
    const auto shown = [](const ActivitySpot& spot) { return spot.Marker->Get<CanvasGroup>()->alpha; };
    EXPECT_FLOAT_EQ(shown(near), 1);
    EXPECT_FLOAT_EQ(shown(behind), 0);
    EXPECT_FLOAT_EQ(shown(aside), 1);
}

}  // namespace
}  // namespace brawn
