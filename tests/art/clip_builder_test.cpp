/*
 * Builds short clips from library poses and measures where bones end up on the skeleton. The tests
 * cover holds fixed to the stage, the split of travel between root and body, mirroring, and the
 * error for an unreachable hold.
 */
#include "art/kit/clip_builder.h"

#include "art/kit/pose_library.h"
#include "art/kit/pose_solver.h"
#include "support/clip_probe.h"
#include "support/engine_test.h"

namespace brawn::art {
namespace {

Vec3 PointAt(const Clip& clip, std::string_view bone, float time, Vec3 offset = Vec3{0}) {
    return BoneAt(SkeletonModel(), clip, bone, time) * Vec4{offset, 1};
}

TEST(ClipBuilder, StagedHandsHoldWhileTheBodyMovesShakesAndBreathes) {
    const Clip clip =
        ClipBuilder{"PushUp", Plank(0)}.To(Plank(1), 0.5f).Tremble().Loop(0.5f).Breathe().Build();
    // A step of 0.013 does not divide the half-second moves, so the samples fall mostly between
    // the key poses.
    for (float time = 0; time < 1; time += 0.013f) {
        ASSERT_THAT(PointAt(clip, "RightHand", time, kGripFromWrist), IsNear(Plank().rightArm.hand, 0.005f))
            << time;
    }
}

TEST(ClipBuilder, RootMotionTakesTheTravelAndLeavesTheBodyWhereItWas) {
    ClipBuilder builder{"Leap", Guard()};
    builder.To(Moved(Guard(), {0.3f, 0.2f, -1}), 0.5f);
    const Clip still = builder.Build();
    const Clip moving = builder.RootMotion().Build();
    EXPECT_THAT(PointAt(still, "Root", 0.5f), IsNear(Vec3{0}, 0.001f));
    // Root takes the travel along the floor, 0.3 and -1, while the rise of 0.2 stays in the body.
    // The foot check then shows that root and body still add up to the same motion.
    EXPECT_THAT(PointAt(moving, "Root", 0.5f), IsNear(Vec3{0.3f, 0, -1}, 0.001f));
    EXPECT_THAT(PointAt(moving, "LeftFoot", 0.3f), IsNear(PointAt(still, "LeftFoot", 0.3f), 0.003f));
}

TEST(ClipBuilder, MirrorSwapsTheSides) {
    Pose turned = Guard();
    turned.hips.x = 0.1f;
    turned.torso = {10, 30, 15};
    turned.spin = 70;
    ClipBuilder builder{"Turn", Guard()};
    const Clip clip = builder.To(turned, 0.5f).Build();
    const Clip mirrored = builder.Mirror().Build();
    for (const auto& [bone, twin] :
         {std::pair{"LeftFingerTips", "RightFingerTips"}, {"RightToes", "LeftToes"}, {"Head", "Head"}}) {
        // Left in the clip is compared with right in the mirrored one, with x negated. The head is
        // its own twin.
        EXPECT_THAT(PointAt(mirrored, twin, 0.3f), IsNear(PointAt(clip, bone, 0.3f) * Vec3{-1, 1, 1}, 0.003f))
            << bone;
    }
}

TEST(ClipBuilder, RefusesAHoldThatIsOutOfReach) {
    Pose grab = Stand();
    grab.leftArm = {.hand = {0.3f, 1.3f, 1}, .anchor = Anchor::Stage};
    EXPECT_THAT([&] { ClipBuilder("Grab", Stand()).To(grab, 1).Build(); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("held hand")));
}

}  // namespace
}  // namespace brawn::art
