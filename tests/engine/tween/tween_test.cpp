/*
 * Checks the timing, looping, ownership and sequencing of tweens against a simulated clock. Count
 * supplies the usual specimen: a tween from 0 to 10 that writes into value and adds to completed
 * when it finishes. Tests advance time by ticks of 1/60 s or by seconds, then look at those two
 * fields or at the transform of a box.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    Tween Count(float seconds) {
        return Tween::Value(box, 0, 10, seconds, [this](float now) { value = now; }).OnComplete([this] {
            ++completed;
        });
    }

    GameObject& box = CreateObject("Box");
    // Lies outside the range from 0 to 10, so a tween that has never written can be told from one
    // at its start.
    float value = -1;
    int completed = 0;
};

TEST_F(TweenTest, WaitsOutItsDelayEasesAndEndsExactlyOnTime) {
    // The delay takes 30 ticks and the tween 42. After 30 + 21 ticks it is halfway, and InQuad
    // makes that 0.5 * 0.5 * 10 = 2.5. It is unfinished at tick 71 and done at 72.
    const Tween tween = Count(0.7f).SetDelay(0.5f).SetEase(Ease::InQuad);
    Tick(29);
    EXPECT_EQ(value, -1);
    Tick(1 + 21);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    Tick(20);
    EXPECT_EQ(completed, 0);
    Tick();
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(tween.IsActive());
    RunFor(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, Loops) {
    // Readings are taken after 1.25 and 4.5 seconds. The endless yoyo is then halfway through its
    // fifth pass, which runs forward, hence 5. It has to come last, since it keeps writing to
    // value.
    const struct {
        int passes;
        Tween::Loop loop;
        float early, last;
        int completed;
    } cases[] = {{2, Tween::Loop::Restart, 2.5f, 10, 1},
                 {2, Tween::Loop::Yoyo, 7.5f, 0, 1},
                 {Tween::kForever, Tween::Loop::Yoyo, 7.5f, 5, 0}};
    for (const auto& c : cases) {
        completed = 0;
        Count(1).SetLoops(c.passes, c.loop);
        RunFor(1.25f);
        EXPECT_NEAR(value, c.early, 1e-3f);
        RunFor(3.25f);
        EXPECT_NEAR(value, c.last, 1e-3f);
        EXPECT_EQ(completed, c.completed);
    }
}

TEST_F(TweenTest, OnlyUnscaledOnesRunWhilePaused) {
    Time::SetScale(0);
    Tween::Scale(box, 2, 0.5f).SetUnscaled();
    Count(0.5f);
    RunFor(1);
    EXPECT_EQ(box.LocalScale(), Vec3{2});
    EXPECT_EQ(value, -1);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrOrphaned) {
    // A tween ends with its handle, its owner or its target, whichever goes first. Destroying the
    // box must be the last case because each round's tween targets it.
    const std::function<void(Tween, GameObject&)> endings[] = {
        [](Tween tween, GameObject&) { tween.Kill(); },
        [](Tween, GameObject& owner) { Tween::KillAll(owner); },
        [this](Tween, GameObject&) { Tween::KillAll(box); },
        [](Tween, GameObject&) { Tween::KillAll(); },
        [](Tween, GameObject& owner) { DestroyImmediate(owner); },
        [this](Tween, GameObject&) { DestroyImmediate(box); },
    };
    for (const auto& end : endings) {
        GameObject& owner = CreateObject("Owner");
        const Tween tween = Count(1).SetOwner(owner);
        RunFor(0.5f);
        end(tween, owner);
        RunFor(1);
        // The value stays where half a second left it; ending early does not jump to 10.
        EXPECT_NEAR(value, 5, 1e-3f);
        EXPECT_EQ(completed, 0);
    }
}

TEST_F(TweenTest, SequenceStepsStartFromWhereTheEarlierOnesEnded) {
    GameObject& child = box.SetLocalScale(2).AddChild("Child");
    std::vector<int> calledAt;
    const auto note = [&] { calledAt.push_back(static_cast<int>(Time::Frame())); };
    Tween::Sequence(box)
        .Append(Tween::Move(child, {4, 0, 0}, 0.5f))
        .Join(Tween::Rotate(child, Euler(0, 90, 0), 1))
        .AppendCallback(note)
        .AppendInterval(0.5f)
        .Append(Tween::LocalMoveAxis(child, 0, 6, 1).SetEase(Ease::Linear))
        .OnComplete(note);
    RunFor(0.5f);
    EXPECT_THAT(child.Position(), IsNear(Vec3{4, 0, 0}, 1e-4f));
    EXPECT_LT(child.Forward().x, 0.99f);
    RunFor(1.5f);
    EXPECT_THAT(child.Forward(), IsNear(kRight, 1e-4f));
    // The step goes from local x 2, which is world 4 under a parent of scale 2, to 6, so halfway
    // is 4. Had the start been read when the sequence was built, it would be 0 and halfway 3.
    EXPECT_NEAR(child.LocalPosition().x, 4, 1e-3f);
    RunFor(1);
    // The callback waits for the longer of the two joined tweens, 1 s or frame 60. The interval
    // and the last move add 1.5 s, giving frame 150.
    EXPECT_THAT(calledAt, ElementsAre(60, 150));
}

TEST_F(TweenTest, ALoopingSequenceLosesNoCallbackAndMayKillItself) {
    Tween sequence = Tween::Sequence(box).SetLoops(Tween::kForever).AppendInterval(0.005f);
    sequence.AppendCallback([&] {
        if (++completed == 8) sequence.Kill();
    });
    // Two ticks last 0.0333 s and hold six full passes of 0.005 s, so several callbacks come
    // within one tick. The eighth ends the sequence from inside its own callback.
    Tick(2);
    EXPECT_EQ(completed, 6);
    Tick(5);
    EXPECT_EQ(completed, 8);
}

TEST_F(TweenTest, OverlappingAndKilledWobblesLeaveNoTrace) {
    for (int i = 0; i < 4; ++i) {
        Tween::PunchScale(box, 0.3f, 0.4f);
        Tween::PunchRotation(box, {0, 20, 0}, 0.4f);
        Tween::Shake(box, Vec3{1}, 0.4f);
        Tick(3);
    }
    EXPECT_GT(box.LocalScale().x, 1.1f);
    EXPECT_GT(glm::length(box.LocalPosition()), 0.1f);
    // This is tick 27. The first wobbles ended at tick 24 and the last, begun at tick 9, would run
    // until 33, so both finished and interrupted ones must give back their offsets.
    Tick(15);
    Tween::KillAll(box);
    EXPECT_THAT(box.LocalScale(), IsNear(Vec3{1}, 1e-4f));
    EXPECT_THAT(box.LocalPosition(), IsNear(Vec3{0}, 1e-4f));
    EXPECT_THAT(box.Forward(), IsNear(kForward, 1e-4f));
}

}  // namespace
}  // namespace brawn
