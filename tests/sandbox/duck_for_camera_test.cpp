/*
 * Tests the rule that decides whether a piece of scenery hides the player, using the follow
 * camera's default offset and no scene.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "framework/world/camera_follow_player.h"
#include "sandbox/scenery/duck_for_camera.h"

namespace brawn {
namespace {

// The follow camera behind a player at the origin, and pieces round the line between them.
TEST(DuckForCameraTest, DucksWhatStandsBetweenTheCameraAndThePlayerAndNothingElse) {
    constexpr Vec3 kPlayer{0};
    const Vec3 eye = kPlayer + CameraFollowPlayer{}.offset;
    // Builds a box 9 high on the ground, measured from the point below the eye: post(8, 0) reaches
    // from 7.5 to 8.5 ahead and half a unit to either side.
    const auto post = [&](float ahead, float left, float width = 1) {
        const Vec3 at = eye * Vec3{1, 0, 1} + Vec3{ahead, 0, left};
        return Bounds{at - Vec3{width / 2, 0, width / 2}, at + Vec3{width / 2, 9, width / 2}};
    };
    // The zone narrows towards the player: 3 to the side is in the way at 1 ahead but not at 15.
    // It also starts slightly behind the eye, as the frame bar spans -1.3 to -0.3.
    const struct {
        const char* what;
        Bounds box;
        bool isInTheWay;
    } pieces[]{
        {"halfway to him", post(8, 0), true},
        {"just under the eye", post(0.2f, 0), true},
        {"the bar of a frame that the eye is passing over", post(-0.8f, 0, 1), true},
        {"beside and just ahead of the eye", post(1, 3), true},
        {"as far beside him", post(15, 3), false},
        {"well behind the eye", post(-4, 0), false},
        {"beyond him", post(17.5f, 0), false},
        {"far to one side", post(4, -6), false},
    };
    for (const auto& [what, box, isInTheWay] : pieces)
        EXPECT_EQ(DuckForCamera::IsInTheWay(box, eye, kPlayer), isInTheWay) << what;
}

}  // namespace
}  // namespace brawn
