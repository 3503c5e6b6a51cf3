/*
 * Plays timelines on a stage object and checks the pose, the camera, the switched objects and the
 * signals they produce. Direct puts a director on the stage and ties the output "Hero" and the
 * signals to the fixture's figure, while "Camera" and "Aura" reach the stage's children of those
 * names. Tests then either let time run or jump with SetTime, and read the result from the figure
 * and from the list of signals heard.
 */
#include "engine/timeline/playable_director.h"
#include "support/animation_test.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;

class TimelineTest : public AnimationTest {
protected:
    PlayableDirector& Direct(Timeline timeline) {
        auto& director = stage.Add<PlayableDirector>(std::move(timeline));
        director.signalReceiver = figure;
        director.Bind("Hero", figure);
        return director;
    }

    GameObject& stage = CreateObject("Stage");
};

TEST_F(TimelineTest, ShowsTheSameWhetherPlayedOrJumpedTo) {
    GameObject& camera = stage.AddChild("Camera");
    GameObject& aura = stage.AddChild("Aura");
    // The clips are added out of time order, and "Hero" is used twice but listed once among the
    // outputs.
    auto& director = Direct(Timeline{4}
                                .Play("Hero", 2, Still(10), {.blend = 1})
                                .Play("Hero", 0, Slide(0, 2, false, 2, {"Root"}))
                                .CameraMove("Camera", {{1, {0, 0, -4}, Vec3{0}}, {3, {0, 0, -8}, {8, 0, 0}}})
                                .Activate("Aura", 1, 2.5f));
    EXPECT_THAT(director.GetTimeline().Outputs(), ElementsAre("Hero", "Camera", "Aura"));
    struct Moment {
        float time, armX, cameraZ;
        bool aura;
    };
    const auto expect = [&](const Moment& moment) {
        EXPECT_NEAR(ArmX(), moment.armX, 1e-3f) << moment.time;
        EXPECT_NEAR(camera.Position().z, moment.cameraZ, 0.01f) << moment.time;
        EXPECT_EQ(aura.IsActive(), moment.aura) << moment.time;
    };
    // At 2.5 the arm shows the 2 where the slide ended plus half of the 10 blending in over one
    // second, which is 7; later both count in full, 12. The camera is then three quarters of the
    // way from -4 to -8, and sine easing turns 0.75 into 0.854, hence -7.41 and not -7. The aura
    // is already off at 2.5, so the end of its span is exclusive.
    const Moment moments[] = {
        {0.5f, 0.5f, -4, false}, {2, 2, -6, true}, {2.5f, 7, -7.41f, false}, {9, 12, -8, false}};
    for (const Moment& moment : moments) {
        RunFor(moment.time - director.GetTime());
        expect(moment);
    }
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_THAT(camera.Forward(), IsNear(Normalized({1, 0, 1}), 1e-3f));
    // The order includes a step back from 2.5 to 2, and the director has stopped by now, so a jump
    // must set the pose by itself.
    for (const int i : {0, 2, 1, 3}) {
        director.SetTime(moments[i].time);
        expect(moments[i]);
    }
}

TEST_F(TimelineTest, BorrowsACharacterFromItsAnimatorUntilItIsGone) {
    AnimatorBuilder b;
    b.State("Idle", Still(1));
    figure.Add<Animator>(b.Build());
    Direct(Timeline{1}.Play("Hero", 0, Still(5)));
    // One second past the end the last pose still holds; the animator gets the figure back only
    // when the director is gone.
    RunFor(2);
    EXPECT_EQ(ArmX(), 5);
    DestroyImmediate(stage);
    Tick();
    EXPECT_EQ(ArmX(), 1);
}

TEST_F(TimelineTest, AJumpSkipsSignalsAndAPauseKeepsThem) {
    auto& director = Direct(Timeline{3}
                                .Signal(3, "End")
                                .Signal(0, "Begin")
                                .Signal(1, "Skipped")
                                .Signal(2, "Offer")
                                .Signal(2, "Next"));
    heard.answer = [&](std::string_view name) {
        if (name == "Offer") director.Pause();
    };
    Tick();
    // The jump passes over the signal at 1, but those at the landing time are still due. "Offer"
    // pauses the director, so "Next", at the same time, has to wait for Play.
    director.SetTime(2);
    RunFor(5);
    EXPECT_THAT(heard.names, ElementsAre("Begin", "Offer"));
    director.Play();
    RunFor(5);
    EXPECT_THAT(heard.names, ElementsAre("Begin", "Offer", "Next", "End"));
}

TEST_F(TimelineTest, ASignalAtTheEndMayLoopItOrStartAnother) {
    auto& director = Direct(Timeline{2}.Signal(0, "Intro").Signal(1.5f, "Beat").Signal(2, "Loop"));
    heard.answer = [&](std::string_view name) {
        if (name != "Loop") return;
        // The first "Loop" is the third signal heard and goes back to 1, which replays "Beat" but
        // not "Intro". The second is the fifth and swaps in another timeline, for which the
        // binding of "Hero" still holds.
        if (heard.names.size() > 3) {
            director.SetTimeline(Timeline{1}.Play("Hero", 0, Still(4)).Signal(0, "Revived"));
        } else {
            director.Stop();
            director.SetTime(1);
        }
        director.Play();
    };
    RunFor(4);
    EXPECT_THAT(heard.names, ElementsAre("Intro", "Beat", "Loop", "Beat", "Loop", "Revived"));
    EXPECT_EQ(ArmX(), 4);
}

}  // namespace
}  // namespace brawn
