/*
 * Checks small interface components by running simulated time and reading back what they did to
 * their objects: angle, text, position or active state. Components that read their settings when
 * they are enabled are built on a hidden object, filled in, and then shown. Pure calculations,
 * such as easing, typing steps and frame counting, are called directly without a scene. Handles
 * tell whether something that removes itself is really gone.
 */
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_utilities/ability_video_player.h"
#include "framework/ui_utilities/fps_display.h"
#include "framework/ui_utilities/labels.h"
#include "framework/ui_utilities/self_removal.h"
#include "framework/ui_utilities/text_writer.h"
#include "framework/ui_utilities/transition_rotate.h"
#include "framework/ui_utilities/ui_follow_path.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using UiUtilitiesTest = EngineTest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(TransitionRotateEasing, EachEasingMeetsBothEndsAndBendsItsOwnWay) {
    struct Case {
        int easing;
        float half;
    };
    // From 10 to 50: linear is half way at the middle, quadratic in a quarter, quadratic out three quarters.
    for (const auto& [easing, half] : {Case{0, 30}, Case{1, 20}, Case{2, 40}}) {
        SCOPED_TRACE(easing);
        EXPECT_FLOAT_EQ(TransitionRotate::Eased(easing, 10, 50, 0), 10);
        EXPECT_FLOAT_EQ(TransitionRotate::Eased(easing, 10, 50, 0.5f), half);
        EXPECT_FLOAT_EQ(TransitionRotate::Eased(easing, 10, 50, 1), 50);
    }
    // An unknown easing yields 0, not the starting value of 10.
    EXPECT_FLOAT_EQ(TransitionRotate::Eased(7, 10, 50, 0.5f), 0);
}

// Holds one rotating object and a count of the passes it has finished. Angle reads whichever
// object Make built last, so a test that calls Make twice stops watching the first one.
class TransitionRotateTest : public UiUtilitiesTest {
protected:
    // The settings are written after the component is added but before a tick runs, so the first
    // pass already uses them. It turns from 0 to 90 degrees, which makes a second of the default
    // duration worth 90 degrees.
    TransitionRotate& Make(int type, bool oneTime, float duration = 1) {
        GameObject& object = CreateObject("rays");
        auto& rotate = object.Add<TransitionRotate>();
        rotate.from = 0;
        rotate.to = 90;
        rotate.type = type;
        rotate.oneTime = oneTime;
        rotate.duration = duration;
        rotate.completeAction.Subscribe(object, [this] { ++ends; });
        object_ = object;
        return rotate;
    }
    float Angle() const { return EulerAngles(object_->LocalRotation()).z; }
    /// A pass that ends on a tick starts the next on the one after, so each pass lags by up to two ticks.
    static constexpr float kSlack = 4;

    int ends = 0;
    Ref<GameObject> object_;
};

TEST_F(TransitionRotateTest, OnceStopsAtTheEndAndForgetsItsListeners) {
    TransitionRotate& rotate = Make(TransitionRotate::kOnce, false);
    RunFor(0.5f);
    EXPECT_NEAR(Angle(), 45, 1);
    // That makes 1.1 seconds in all, safely past the end of the one-second pass.
    RunFor(0.6f);
    EXPECT_NEAR(Angle(), 90, 0.01f);
    EXPECT_FALSE(rotate.isRunning);
    EXPECT_EQ(ends, 1);
    rotate.playReverse();
    RunFor(1.1f);
    EXPECT_NEAR(Angle(), 0, 0.01f);
    // The way back ends too, but the listener was dropped at the first end, so the count stays at
    // one.
    EXPECT_EQ(ends, 1);
}

TEST_F(TransitionRotateTest, LoopStartsEachPassAgainFromItsBeginning) {
    TransitionRotate& rotate = Make(TransitionRotate::kLoop, false);
    // Two whole passes and a quarter of the third: 90 * 0.25 = 22.5 degrees.
    RunFor(2.25f);
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(Angle(), 22.5f, kSlack);
    // Backwards, a pass begins at the far end.
    rotate.playReverse();
    // One pass from 90 down to 0, then a quarter of the next: 90 - 22.5 = 67.5 degrees.
    RunFor(1.25f);
    EXPECT_EQ(ends, 3);
    EXPECT_NEAR(Angle(), 67.5f, kSlack);
}

TEST_F(TransitionRotateTest, PingPongSwingsForEverUnlessItIsOneTime) {
    Make(TransitionRotate::kPingPong, false);
    // Up to 90 in the first second, then half way back to 45. A second later it has touched 0 and
    // is at 45 again on the way up.
    RunFor(1.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(Angle(), 45, kSlack);
    RunFor(1);
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(Angle(), 45, kSlack);
    RunFor(10);
    // 12.5 seconds have been asked for in all. Even if each of twelve passes lagged by two ticks,
    // that would cost only 24 / 60 = 0.4 seconds, so the twelfth has ended and the thirteenth has
    // not.
    EXPECT_EQ(ends, 12);

    Destroy(object_);
    // Starts the count afresh, so that it covers only the one-time swing.
    ends = 0;
    TransitionRotate& once = Make(TransitionRotate::kPingPong, true);
    const Ref<TransitionRotate> handle = once;
    RunFor(1.5f);
    EXPECT_EQ(ends, 1);
    // The component removes itself after its single pass, while its object lives on and keeps the
    // final angle.
    EXPECT_FALSE(handle);
    EXPECT_NEAR(Angle(), 90, 0.01f);
}

TEST_F(TransitionRotateTest, AZeroDurationEndsAtOnceWithoutDividing) {
    Make(TransitionRotate::kPingPong, false, 0);
    Tick(3);
    // Each tick completes a whole pass. A progress worked out as 0 / 0 would turn the angle into
    // NaN, which the next check rules out.
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(std::isnan(Angle()));
    EXPECT_NEAR(Angle(), 90, 0.01f);
}

TEST_F(TransitionRotateTest, ADelayHoldsEachPassWhenAskedTo) {
    TransitionRotate& rotate = Make(TransitionRotate::kLoop, false);
    rotate.delay = 0.5f;
    rotate.useDelayInLoop = true;
    RunFor(0.4f);
    EXPECT_NEAR(Angle(), 0, 0.01f);
    // At 1.6 seconds the delay of 0.5 and the pass of 1 are both over.
    RunFor(1.2f);
    EXPECT_EQ(ends, 1);
    RunFor(0.4f);
    // The second pass is held back as well. Without its delay it would be about half a second in
    // by now, near 45 degrees.
    EXPECT_NEAR(Angle(), 0, 0.01f);
}

TEST(TextWriterSteps, TypesOnFromTheStartingTextToTheEndOfTheTargetAndNoFurther) {
    // Typing goes on from the place where the starting text is found in the target.
    EXPECT_THAT(TextWriter::Steps("HEL", "HELLO"), ElementsAre("HEL", "HELL", "HELLO"));
    // Found in the middle, it must not run past the end of the target.
    EXPECT_THAT(TextWriter::Steps("GO", "LET'S GO!"), ElementsAre("GO", "GO!"));
    EXPECT_THAT(TextWriter::Steps("", "HEY"), ElementsAre("", "H", "HE", "HEY"));
    // A starting text that the target does not contain is dropped, and typing begins from nothing.
    EXPECT_THAT(TextWriter::Steps("NOPE", "HEY"), ElementsAre("", "H", "HE", "HEY"));
    EXPECT_THAT(TextWriter::Steps("HEY", "HEY"), ElementsAre("HEY"));
    // Steps go by whole characters: the infinity sign takes three bytes in UTF-8, and cutting it
    // would give broken text.
    EXPECT_THAT(TextWriter::Steps("", "A∞"), ElementsAre("", "A", "A∞"));
}

TEST_F(UiUtilitiesTest, ATextWriterTypesALetterPerCycleAndDisablingPutsTheStartBack) {
    GameObject& object = CreateObject("line").SetActive(false);
    Text& text = object.Add<Text>();
    auto& writer = object.Add<TextWriter>();
    writer.startingText = "HEL";
    writer.TargetText = "HELLO";
    writer.cycleDuration = 0.5f;
    object.SetActive(true);
    // Read before any time passes: enabling the writer has already put the starting text up.
    std::vector<std::string> seen{text.text};
    for (int i = 0; i < 3; ++i) {
        RunFor(0.5f);
        seen.push_back(text.text);
    }
    // The third cycle has no letter left to add, so the finished text simply stays.
    EXPECT_THAT(seen, ElementsAre("HEL", "HELL", "HELLO", "HELLO"));
    writer.SetEnabled(false);
    EXPECT_EQ(text.text, "HEL");
}

TEST_F(UiUtilitiesTest, AnFpsReadoutAtASteadySixtyConvergesItsMedianToSixty) {
    GameObject& object = CreateObject("fps");
    Text& text = object.Add<Text>();
    auto& fps = object.Add<FPSDisplay>();
    fps.showMedian = true;
    // The average closes only a tenth of its gap per reading and the median moves more slowly
    // still, so both need many readings to come within 0.01 of 60.
    RunFor(60);
    EXPECT_NEAR(fps.CurrentFPS(), 60, 0.01f);
    EXPECT_NEAR(fps.FPSAverage(), 60, 0.01f);
    EXPECT_NEAR(fps.FPSMedian(), 60, 0.01f);
    // 1000 / 60 = 16.67 milliseconds, shown with one decimal.
    EXPECT_EQ(text.text, "60.00 FPS (16.7 ms)");
    fps.ResetMedianAndAverage();
    EXPECT_EQ(fps.FPSMedian(), 0);
}

TEST(FPSDisplayCount, AFrameThatTookNoTimeCountsForNothing) {
    FPSDisplay fps;
    // A frame of zero length must not be divided by, and must not bring a reading nearer.
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(fps.Count(0, 0));
    EXPECT_EQ(fps.Readout(), "0.00 FPS (0.0 ms)");
    // Frames of half a tick at half speed are still sixty a second. The first reading lifts the average a
    // tenth of the way, and the median by a twentieth of that.
    int readings = 0;
    for (int frame = 0; frame < 61; ++frame) readings += fps.Count(Time::kTick / 2, 0.5f);
    EXPECT_EQ(readings, 1);
    EXPECT_FLOAT_EQ(fps.CurrentFPS(), 60);
    // From 0 towards 60 by a tenth is 6, and a twentieth of 6 is the 0.3 of the median.
    EXPECT_FLOAT_EQ(fps.FPSAverage(), 6);
    EXPECT_FLOAT_EQ(fps.FPSMedian(), 0.3f);
}

TEST_F(UiUtilitiesTest, APathFollowerVisitsItsWaypointsInOrderThenPutsItselfAway) {
    GameObject& marker = CreateObject("marker").SetActive(false);
    auto& path = marker.Add<UIFollowPath>();
    const Vec3 spots[] = {{10, 0, 0}, {10, 20, 0}, {-30, 20, 0}};
    for (const Vec3 spot : spots) path.waypoints.emplace_back(CreateObject("spot").SetPosition(spot));
    path.startPosition = {0, 0, 0};
    // Despite its name this returns one point, the mean of the waypoints: x is (10 + 10 - 30) / 3
    // and y is (0 + 20 + 20) / 3.
    EXPECT_THAT(path.GetWaypointPositions(), IsNear(Vec3{-10.0f / 3, 40.0f / 3, 0}, 0.001f));

    marker.SetActive(true);
    RunFor(1);
    EXPECT_THAT(marker.Position(), IsNear(Vec3{5, 0, 0}, 0.2f));
    for (const Vec3 spot : spots) {
        EXPECT_TRUE(marker.IsActive());
        // Each leg takes two seconds whatever its length, here 10, 20 and 40 units. One second of
        // the first leg has already run.
        RunFor(spot == spots[0] ? 1 : 2);
        EXPECT_THAT(marker.Position(), IsNear(spot, 0.5f));
    }
    // Reaching the last waypoint and hiding are checked a tick apart.
    Tick();
    EXPECT_FALSE(marker.IsActive());
    EXPECT_THAT(logged, ::testing::Contains("Path Completed"));

    // Shown again, it sets off from the start once more.
    marker.SetActive(true);
    // No tick has run since it was shown, so enabling it must itself reset the waypoint and the
    // position.
    EXPECT_EQ(path.currentWaypoint, 0);
    EXPECT_THAT(marker.Position(), IsNear(Vec3{0}, 0.001f));
}

TEST_F(UiUtilitiesTest, APercentageIsTheWholePartOfTheFill) {
    GameObject& bar = CreateObject("bar");
    Image& fill = bar.AddChild("fill").Add<Image>();
    Text& label = bar.Add<Text>();
    bar.Add<PercentageController>().Filler = fill;
    for (const auto& [amount, shown] :
         {std::pair{0.0f, "0%"}, {0.579f, "57%"}, {0.999f, "99%"}, {1.0f, "100%"}}) {
        // The fraction is cut off, not rounded: 0.579 gives 57%, and 0.999 stays at 99%, so 100%
        // appears only for a full bar.
        fill.SetFillAmount(amount);
        Tick();
        EXPECT_EQ(label.text, shown);
    }
}

TEST_F(UiUtilitiesTest, ALevelLabelShowsTheLevelJustLeftUntilItIsTurned) {
    GameConstants::SetIntPref(integerPref::PlayerLevel, 8);
    GameObject& ribbon = CreateObject("ribbon").SetActive(false);
    Text& number = ribbon.AddChild("number").Add<Text>();
    auto& level = ribbon.Add<TextControllerLevelUp>();
    // The child text is already in place when the level label is first enabled.
    ribbon.SetActive(true);
    Tick();
    EXPECT_EQ(number.text, "7");
    // The stored level is 8 throughout. The label shows 8 - 1 = 7 until this call turns it.
    level.UpdateText();
    EXPECT_EQ(number.text, "8");
}

TEST_F(UiUtilitiesTest, ThingsPutThemselvesAwayOnTime) {
    GameObject& banner = CreateObject("banner");
    banner.Add<TurnOff>();
    RunFor(TurnOff::kSeconds - 0.1f);
    EXPECT_TRUE(banner.IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(banner.IsActive());

    GameObject& message = CreateObject("message");
    // The component sits on a child, but its call must take the whole message with it, so the
    // handle below watches the parent.
    auto& destroyer = message.AddChild("close").Add<DestroyMessage>();
    const Ref<GameObject> whole = message;
    destroyer.CallDestroy();
    Tick();
    EXPECT_FALSE(whole);
}

TEST_F(UiUtilitiesTest, AnAbilityClipPutsTheJoystickAwayOnlyWhileItShows) {
    // The preview is given no reference to this object, so the name is what ties the two together.
    GameObject& rig = CreateObject(AbilityVideoPlayer1::kTouchControlsName);
    GameObject& joystick = rig.AddChild("Joystick");
    GameObject& preview = CreateObject("preview").SetActive(false);
    preview.Add<AbilityVideoPlayer1>();
    preview.SetActive(true);
    EXPECT_FALSE(joystick.IsActive());
    preview.SetActive(false);
    EXPECT_TRUE(joystick.IsActive());

    // One that was already hidden, as in a fight, stays hidden.
    joystick.SetActive(false);
    // The clip must remember what it found: showing and hiding it again may not switch on a
    // joystick that it did not switch off.
    preview.SetActive(true);
    preview.SetActive(false);
    EXPECT_FALSE(joystick.IsActive());
}

}  // namespace
}  // namespace brawn
