/*
 * Builds small controllers in code, plays them on the figure the fixture provides, and checks
 * where the bones end up, which state is current and which events are heard. Each test describes
 * states and transitions in the builder, installs the result and then steps time by ticks. The
 * clips are mostly straight slides along x, so an expected arm position is plain arithmetic on the
 * elapsed time. The builder is only read when a controller is installed, so states must be
 * described before that.
 */
#include "support/animation_test.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;

constexpr float kClose = 2e-3f;

class AnimatorTest : public AnimationTest {
protected:
    // Building does not use up the builder, so a test can install the same states again to start
    // afresh.
    void Install() { animator.SetController(b.Build()); }

    Animator& animator = figure.Add<Animator>();
    AnimatorBuilder b;
};

TEST_F(AnimatorTest, ConditionsChooseTheState) {
    b.State("Idle");
    b.State("Chosen");
    // Conditions within one transition must all hold, while the three transitions to the same
    // state are alternatives. Both float bounds are exclusive: 1.5 passes, 1 and 2 do not.
    b.AnyStateTo("Chosen").If("Bool").IfNot("Blocked");
    b.AnyStateTo("Chosen").IfAbove("Float", 1).IfBelow("Float", 2);
    b.AnyStateTo("Chosen").IfEqual("Int", 3);
    const struct {
        std::vector<std::pair<const char*, float>> values;
        const char* state;
    } cases[] = {{{{"Bool", 1}}, "Chosen"},     {{{"Bool", 1}, {"Blocked", 1}}, "Idle"},
                 {{{"Float", 1.5f}}, "Chosen"}, {{{"Float", 1}}, "Idle"},
                 {{{"Float", 2}}, "Idle"},      {{{"Int", 3}}, "Chosen"},
                 {{{"Int", 4}}, "Idle"},        {{{"Unknown", 1}}, "Idle"}};
    for (const auto& c : cases) {
        Install();
        // Bools and ints are set through SetFloat too, so a condition has to read the number as
        // its own kind: 1 counts as true and 3 equals the int 3.
        for (const auto& [name, value] : c.values) animator.SetFloat(name, value);
        RunFor(0.5f);
        EXPECT_EQ(animator.StateName(), c.state) << c.values.back().first;
        // After half a second both states stand at 0.5. If the any-state transition fired again on
        // each tick while its condition held, Chosen would stay near 0.
        EXPECT_NEAR(animator.NormalizedTime(), 0.5f, kClose) << "a lasting condition must not restart it";
    }
    // The last case set this name to 1, but no condition uses it, so nothing was stored.
    EXPECT_FALSE(animator.GetBool("Unknown"));
    animator.Play("Unknown");
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    int exits = 0;
    b.State("Idle", Still(0)).To("Punch").IfTrigger("Go").Fade(0);
    b.State("Punch", Slide(0, 6)).EventAt(1, "End").OnExit([&](Animator&) { ++exits; }).Then("Idle").Fade(0);
    Install();
    animator.SetTrigger("Go");
    Tick();
    EXPECT_FALSE(animator.GetBool("Go"));
    // Punch has no transition on Go, so this second trigger stays set until Idle is back, and then
    // starts the second punch. That makes two exits and two End events.
    animator.SetTrigger("Go");
    Tick(59);
    EXPECT_NEAR(ArmX(), 6, kClose);
    EXPECT_EQ(exits, 0);
    Tick();
    EXPECT_TRUE(animator.IsInState("Idle"));
    RunFor(5);
    EXPECT_EQ(exits, 2);
    EXPECT_THAT(heard.names, ElementsAre("End", "End"));
}

TEST_F(AnimatorTest, ALoopOffersItsExitTimeInEveryPass) {
    b.State("Rep", Still(0)).To("Rest").If("Tired").ExitTime(0.5f);
    b.State("Rest");
    Install();
    // The exit point lies at 0.5 of a pass. Tired is set at 1.7, after the second pass's point, so
    // the change waits for 2.5: still Rep at 2.45, Rest at 2.55.
    RunFor(1.7f);
    animator.SetBool("Tired", true);
    RunFor(0.75f);
    EXPECT_TRUE(animator.IsInState("Rep"));
    RunFor(0.1f);
    EXPECT_TRUE(animator.IsInState("Rest"));
}

TEST_F(AnimatorTest, EventsComeOncePerPassInOrderAtAnySpeed) {
    Clip clip = Slide(0, 1, true, 0.7f);
    // Listed out of order on purpose of the check: A at 0 must still be heard before B, which lies
    // halfway through the 0.7 seconds.
    clip.events = {{0.35f, "B"}, {0, "A"}};
    b.State("Rep", clip).EventAt(0.75f, "C");
    for (const int ticks : {2000, 420, 37, 3, 1}) {
        Install();
        heard.names.clear();
        // Whatever the tick count, the run covers 9.9 passes, so C at 0.75 of the tenth pass is
        // still reached. With one tick, all thirty events fall into a single step.
        animator.speed = 9.9f * clip.duration / (static_cast<float>(ticks) * Time::kTick);
        Tick(ticks);
        std::string all;
        for (const std::string& name : heard.names) all += name;
        EXPECT_EQ(all, "ABCABCABCABCABCABCABCABCABCABC") << ticks;
    }
}

TEST_F(AnimatorTest, ABlendKeepsItsClipsInStepAndOnlyTheStrongerIsHeard) {
    Clip quick = Slide(0, 4, true, 1);
    Clip slow = Slide(0, 8, true, 5);
    quick.events = {{0.1f, "Quick"}};
    slow.events = {{0.5f, "Slow"}};
    // The thresholds are given out of order. At 1.5 the slow clip weighs 0.25, so a pass lasts
    // 0.75 * 1 + 0.25 * 5 = 2 seconds; after 1 second both clips are halfway, and x is 0.75 * 2 +
    // 0.25 * 4 = 2.5. Both events lie at a tenth of their clip, so weight alone decides which is
    // heard.
    b.Blend("Mix", "Blend", {{3, slow}, {1, quick}});
    const struct {
        float blend, seconds, x;
        const char* event;
    } cases[] = {
        {0, 0.5f, 2, "Quick"}, {1.5f, 1, 2.5f, "Quick"}, {2.5f, 2, 3.5f, "Slow"}, {9, 2.5f, 4, "Slow"}};
    for (const auto& c : cases) {
        Install();
        heard.names.clear();
        animator.SetFloat("Blend", c.blend);
        RunFor(c.seconds);
        EXPECT_NEAR(ArmX(), c.x, kClose);
        EXPECT_THAT(heard.names, ElementsAre(c.event));
    }
}

TEST_F(AnimatorTest, FadesHaveNoJumpWhenInterruptedHeldOrAcrossControllers) {
    b.State("A", Still(0));
    b.State("B", Still(8));
    b.State("Move", Slide(20, 30));
    Install();
    animator.CrossFade("B", 1);
    RunFor(0.5f);
    EXPECT_NEAR(ArmX(), 4, kClose);

    animator.speed = 0;
    // The new fade starts from the mixed pose at 4, not from A or B. Speed 0 stops the clip but
    // not the fade: held at 0.4, Move gives 24, so halfway through x is 14.
    animator.CrossFade("Move", 1);
    animator.HoldAt(0.4f);
    EXPECT_NEAR(ArmX(), 4, kClose);
    RunFor(0.5f);
    EXPECT_NEAR(ArmX(), 14, kClose);
    RunFor(2);
    EXPECT_NEAR(ArmX(), 24, kClose);
    EXPECT_FALSE(animator.IsInTransition());

    animator.speed = 1;
    // The fresh controller starts in A at 0 and fades from the old pose: a quarter of the way from
    // 24 leaves 18.
    animator.SetController(b.Build(), 1);
    RunFor(0.25f);
    EXPECT_NEAR(ArmX(), 18, kClose);
}

TEST_F(AnimatorTest, ALayerOverridesOnlyItsBonesAndOnlyWhileItPlays) {
    b.State("Run", Still(1));
    b.Layer({"Arm"});
    b.State("Nothing");
    b.State("Wave", Slide(5, 5)).Then("Nothing");
    Install();
    animator.Play("Wave", 1);
    Tick();
    EXPECT_EQ(ArmX(), 5);
    EXPECT_EQ(leg.Position().x, 1);
    // Wave has ended and its layer is in Nothing, which has no clip, so the arm shows Run from the
    // base layer again.
    RunFor(2);
    EXPECT_EQ(ArmX(), 1);
}

TEST_F(AnimatorTest, RootMotionCarriesTheObjectAcrossLoops) {
    b.State("Walk", Slide(0, 1, true, 0.4f, {"Root"}));
    Install();
    figure.SetLocalScale(4).SetRotation(Euler(0, 90, 0));
    RunFor(0.2f);
    // Without root motion the slide is dropped rather than shown on the root bone.
    EXPECT_EQ(root.Position(), Vec3{0});
    animator.applyRootMotion = true;
    RunFor(1);
    // One second is 2.5 passes of 0.4 seconds. Each pass moves 1 unit, times the scale of 4, which
    // makes 10, and the quarter turn points x along -z.
    EXPECT_THAT(figure.Position(), IsNear(Vec3{0, 0, -10}, kClose));
    EXPECT_EQ(root.LocalPosition(), Vec3{0});
}

TEST_F(AnimatorTest, LookingChangesNothing) {
    Clip turn = Slide(2, 3, false, 1, {"Leg"});
    turn.tracks.push_back({.node = "Arm", .rotation = {{0, 1}, {kNoRotation, Euler(0, 90, 0)}}});
    b.State("Slide", Slide(1, 9, false, 0.3f, {"Arm"})).Then("Turn").Fade(0.5f);
    b.State("Turn", turn);
    const auto play = [&](bool look) {
        GameObject& body = CreateObject("Body");
        GameObject& bone = body.AddChild("Arm", {0, 1, 0});
        GameObject& held = bone.AddChild("Held", {0, 0, 1});
        body.Add<Animator>(b.Build());
        for (int tick = 0; tick < 40; ++tick) {
            if (tick == 10) bone.SetLocalScale(2);
            // Switched off in the middle of the half-second fade that begins at about tick 18, so
            // the pose left behind is a mixed one.
            if (tick == 35) body.Get<Animator>()->SetEnabled(false);
            Tick();
            if (look) held.WorldMatrix();
        }
        EXPECT_EQ(bone.LocalScale(), Vec3{2}) << "no clip keys the scale";
        return held.Position();
    };
    const Vec3 watched = play(true);
    EXPECT_GT(watched.x, 2);
    // Compared exactly: reading a world matrix between ticks must not alter the result by even a
    // rounding step.
    EXPECT_EQ(play(false), watched);
}

TEST_F(AnimatorTest, ACarriedFigureKeepsItsOwnBones) {
    // The carried object repeats the figure's own bone names below the arm, so a search by name
    // alone could find the wrong leg.
    GameObject& carriedLeg = arm.AddChild("Root").AddChild("Leg");
    b.State("Stand", Still(3));
    Install();
    EXPECT_EQ(leg.LocalPosition().x, 3);
    EXPECT_EQ(carriedLeg.LocalPosition().x, 0);
}

TEST_F(AnimatorTest, PausesWhenDisabledOrAtTimeScaleZeroAndRestartsWhenShownAgain) {
    b.State("Swing", PropertyClip{}.Position("Arm", {{0, Vec3{0}}, {1, kRight}}));
    Install();
    RunFor(0.25f);
    animator.SetEnabled(false);
    RunFor(1);
    animator.SetEnabled(true);
    Time::SetScale(0);
    RunFor(1);
    animator.unscaledTime = true;
    RunFor(0.25f);
    // Only the first and last quarter seconds count, as the animator was disabled or scaled time
    // stood still in between.
    EXPECT_NEAR(ArmX(), 0.5f, kClose);
    figure.SetActive(false).SetActive(true);
    RunFor(0.1f);
    EXPECT_NEAR(ArmX(), 0.1f, kClose);
}

TEST_F(AnimatorTest, AnEventMayTakeAwayTheControllerOrTheAnimator) {
    b.State("Rep", Still(7)).EventAt(0, "First").EventAt(0, "Second");
    Install();
    // The controller vanishes while its events are being sent, so Second, due at the same moment,
    // must not follow. The pose already applied stays, which is why the arm is still at 7.
    heard.answer = [&](std::string_view) { animator.SetController({}); };
    Tick(2);
    Install();
    heard.answer = [&](std::string_view) { DestroyImmediate(animator); };
    Tick(2);
    EXPECT_THAT(heard.names, ElementsAre("First", "First"));
    EXPECT_EQ(ArmX(), 7);
}

}  // namespace
}  // namespace brawn
