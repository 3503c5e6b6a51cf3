/*
 * Checks when routines, delayed calls and input events take effect, counted in ticks of which 60
 * make a second. Timer writes the current tick into a list at each step, and the tests compare the
 * whole list, so a step too many shows as clearly as one missing.
 */
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using ::testing::ElementsAre;

// Notes the tick of every step.
class Timer : public Component {
public:
    // Shared with the fixture, so the list can still be read after the timer is destroyed.
    std::shared_ptr<std::vector<int>> ticks = std::make_shared<std::vector<int>>();

    void Note() { ticks->push_back(static_cast<int>(Time::Frame())); }
    void Other() { Note(); }

    Routine Every(Wait wait) {
        for (;;) {
            Note();
            co_await wait;
        }
    }
    Routine Pause(float seconds) { co_await Seconds(seconds); }
    Routine Nested() {
        co_await Pause(0.1f);
        Note();
        co_await Pause(1);
        Note();
    }
    Routine DestroyItself() {
        co_await NextFrame();
        DestroyImmediate(Owner());
        Note();
        co_await NextFrame();
        Note();
    }
};

class Routines : public EngineTest {
protected:
    Timer& timer = CreateObject("timer").Add<Timer>();
    std::shared_ptr<std::vector<int>> ticks = timer.ticks;
};

// The endless routine notes at 0, 30 and 60. The nested one waits 6 ticks and then 60 more, so it
// is alive after tick 65 and done at 66.
TEST_F(Routines, RunAtOnceAndWakeOnTheExactTick) {
    const RoutineHandle nested = timer.StartCoroutine(timer.Nested());
    timer.StartCoroutine(timer.Every(Seconds(0.5f)));
    Tick(65);
    EXPECT_TRUE(nested);
    Tick();
    EXPECT_FALSE(nested);
    EXPECT_THAT(*ticks, ElementsAre(0, 6, 30, 60, 66));
}

TEST_F(Routines, OnlyRealTimePassesAtTimeScaleZero) {
    Time::SetScale(0);
    timer.StartCoroutine(timer.Nested());
    timer.Invoke(&Timer::Note, 0.1f);
    timer.StartCoroutine(timer.Every(RealSeconds(0.5f)));
    Tick(60);
    EXPECT_THAT(*ticks, ElementsAre(0, 30, 60));
}

// Disabling the component lets the routine go on to tick 1, while deactivating its object ends it
// for good and refuses a new one. The delayed call still comes at tick 60, with the object
// inactive.
TEST_F(Routines, DeactivationStopsRoutinesButNotDelayedCalls) {
    timer.StartCoroutine(timer.Every(NextFrame()));
    timer.Invoke(&Timer::Note, 1);
    timer.SetEnabled(false);
    Tick();
    timer.Owner().SetActive(false);
    EXPECT_FALSE(timer.StartCoroutine(timer.Every(NextFrame())));
    Tick(70);
    timer.Owner().SetActive(true);
    Tick(5);
    EXPECT_THAT(*ticks, ElementsAre(0, 1, 60));
}

// The step that destroys its own object runs on to its next wait, hence the single note at tick 1.
// The nested routine and the repeating call add nothing.
TEST_F(Routines, DestructionTakesEverythingPending) {
    timer.StartCoroutine(timer.DestroyItself());
    timer.StartCoroutine(timer.Nested());
    timer.InvokeRepeating(&Timer::Note, 0, 0.1f);
    RunFor(2);
    EXPECT_THAT(*ticks, ElementsAre(1));
}

TEST_F(Routines, CallsRepeatAndAreCancelledByName) {
    timer.InvokeRepeating(&Timer::Note, 0.5f, 0.25f);
    timer.Invoke(&Timer::Other, 1.5f);
    RunFor(1);
    // Cancels by method, so the call to Other stays due at tick 90.
    timer.CancelInvoke(&Timer::Note);
    EXPECT_FALSE(timer.IsInvoking(&Timer::Note));
    EXPECT_TRUE(timer.IsInvoking(&Timer::Other));
    RunFor(1);
    EXPECT_THAT(*ticks, ElementsAre(30, 45, 60, 90));
}

// Both taps arrive before the first tick, yet each tick reports one change, so two presses and two
// releases take four ticks and the fifth is quiet.
TEST_F(Routines, TapsBetweenTwoTicksAreNeverLost) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::PushFingerDown({10, 20});
        Input::PushFingerUp();
        Input::PushKey(Key::D, true);
        Input::PushKey(Key::D, false);
    }
    std::string seen;
    for (int tick = 0; tick < 5; ++tick) {
        Tick();
        seen += Input::PointerDown() ? 'v' : Input::PointerUp() ? '^' : '.';
        seen += Input::KeyDown(Key::D) ? 'D' : Input::KeyUp(Key::D) ? 'd' : '.';
    }
    EXPECT_EQ(seen, "vD^dvD^d..");
}

}  // namespace
}  // namespace brawn
