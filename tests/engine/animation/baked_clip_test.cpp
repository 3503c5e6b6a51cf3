/*
 * Plays a clip named by model file and clip name, and checks that it swings a bone even after
 * unused assets are collected.
 */
#include "engine/assets/assets.h"
#include "support/animation_test.h"

namespace brawn {
namespace {

using BakedClipTest = EngineTest;

constexpr const char* kBasic = "models/clips/basic.glb";

TEST_F(BakedClipTest, PlaysByFileAndNameAndOutlivesACollection) {
    GameObject& body = CreateObject("Body");
    const GameObject& thigh = body.AddChild("LeftThigh");
    AnimatorBuilder b;
    b.State("Run", {kBasic, "Run"});
    const Animator& animator = body.Add<Animator>(b.Build());
    // Collected before the first tick, so a clip the animator failed to keep would show up in the
    // loop below.
    Assets::CollectUnused();
    const Vec3 first = thigh.Forward();
    float widest = 0;
    while (animator.NormalizedTime() < 1) {
        Tick();
        widest = std::max(widest, glm::distance(thigh.Forward(), first));
    }
    EXPECT_GT(widest, 0.3f);
    EXPECT_THROW(Motion(kBasic, "NoSuchClip"), AssetError);
}

}  // namespace
}  // namespace brawn
