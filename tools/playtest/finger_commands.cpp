// Commands that touch the screen.

#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "playtest/commands.h"
#include "playtest/finger.h"
#include "playtest/sight.h"

namespace brawn::playtest {
namespace {

using UiInspection::ButtonInfo;

constexpr int kMostScrollDrags = 60;
constexpr int kDragTicks = 8;
constexpr double kLongestSettle = 3;
/// A button that has just appeared takes a press only once it has arrived, as a player waits for it.
constexpr double kLongestArrival = 2;

// Counts from 0 among buttons of the same name: in A, B, A, number 1 of "A" is the third button.
// The result is a snapshot, so its rectangle is out of date once the game has ticked.
ButtonInfo FindButton(const std::string& name, int ordinal) {
    int seen = 0;
    for (const ButtonInfo& button : Buttons()) {
        if (button.name == name && seen++ == ordinal) return button;
    }
    throw Failure("no button \"{}\"{} is visible", name, ordinal ? fmt::format(" number {}", ordinal) : "");
}

bool IsScrolledAway(const ButtonInfo& button) {
    return button.scrollView && !button.visibleRect.Contains(button.rect.Center());
}

void LetScrollingSettle(Session& session, Ref<ScrollView> view) {
    // Gives up quietly at the limit, and ends early if the view is gone.
    for (int tick = TicksIn(kLongestSettle); tick > 0 && view && view->IsMoving(); --tick) session.Tick();
}

void LetArrive(Session& session, Ref<Selectable> control) {
    for (int tick = TicksIn(kLongestArrival); tick > 0 && control && !control->IsSettled(); --tick)
        session.Tick();
}

// One stroke toward the middle of the view, with a rest before lifting so that it does not fling.
void DragIntoView(Session& session, const ButtonInfo& button) {
    const Rect view = ScreenRectOf(button.scrollView->Owner());
    const Vec2 axis = button.scrollView->axis == Axis::Vertical ? Vec2{0, 1} : Vec2{1, 0};
    // A stroke covers at most 0.7 of the view and is centred on it, so both ends stay inside. In a
    // view from 0 to 100 with the button at -80, the distance of 130 is cut to 70, and the finger
    // goes from 15 to 85. Press repeats this for buttons farther away.
    const Vec2 reach = view.Size() * 0.7f;
    const Vec2 stroke = glm::clamp(view.Center() - button.rect.Center(), -reach, reach) * axis;
    const Vec2 from = view.Center() - stroke / 2.0f;
    session.Down(from);
    // The finger travels for the first 8 steps and rests for the other 8, where Clamp01 holds the
    // fraction at 1.
    for (int tick = 1; tick <= 2 * kDragTicks; ++tick)
        session.Move(from + stroke * Clamp01(float(tick) / kDragTicks));
    session.Up();
}

void Mash(Session& session, Vec2 position, double rate, double seconds) {
    // A tap takes two ticks, one down and one up, so half the tick rate is the fastest possible.
    if (rate <= 0 || rate > Time::kTicksPerSecond / 2)
        throw Failure("the rate must be above 0 and at most 30");
    int tick = 0;
    for (int tap = 1; tick < TicksIn(seconds); ++tap) {
        session.Down(position);
        session.Up();
        // Each tap is timed from the start, not from the tap before, so rounding does not add up.
        // At 8 taps a second and 60 ticks a second the gap is 7.5 ticks, yet the third tap begins
        // at tick 15.
        for (tick += 2; tick < TicksIn(std::min(tap / rate, seconds)); ++tick) session.Tick();
    }
}

void PressKey(Session& session, const std::string& name) {
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw Failure("unknown key \"{}\"", name);
    session.Boot();
    // Down and up get a tick each, so the game runs once with the key held.
    for (const bool down : {true, false}) {
        Input::PushKey(*key, down);
        session.Tick();
    }
}

}  // namespace

void Press(Session& session, const std::string& name, int ordinal) {
    session.Boot();
    LetArrive(session, FindButton(name, ordinal).control);
    LetScrollingSettle(session, FindButton(name, ordinal).scrollView);
    // Looked up again after each wait, because the ticks spent waiting may have moved or changed
    // the button.
    ButtonInfo button = FindButton(name, ordinal);
    for (int drags = 0; drags < kMostScrollDrags && IsScrolledAway(button); ++drags) {
        DragIntoView(session, button);
        LetScrollingSettle(session, button.scrollView);
        button = FindButton(name, ordinal);
    }
    // Judged only now, after waiting and scrolling, so that the checks describe the button as it
    // is when tapped.
    if (!button.enabled) throw Failure("the button \"{}\" is disabled", name);
    // A button with no control belongs to the immediate-mode GUI, which lies over everything else.
    if (button.control && Gui::Covers(button.rect.Center()))
        throw Failure("the button \"{}\" is covered by a developer's panel", name);
    // Asks what a tap at the centre would really reach. Controls are compared, not the objects
    // hit, so a part of the button that leads to the same control is no cover.
    if (const auto target = UiInspection::TapAt(button.rect.Center());
        button.control && target.control != button.control) {
        throw Failure("the button \"{}\" is covered by \"{}\"", name,
                      target.hit ? target.hit->name : "nothing");
    }
    session.Tap(button.rect.Center());
}

void DefineFingerCommands(Interpreter& interpreter) {
    // The lambdas below capture what this reference names, the session itself, so they stay valid
    // after this function returns, for as long as the session lives.
    Session& session = interpreter.session;
    interpreter.DefineAction("down", 2, 2, [&](const Arguments& args) { session.Down(args.Point(0)); });
    interpreter.DefineAction("move", 2, 2, [&](const Arguments& args) { session.Move(args.Point(0)); });
    interpreter.DefineAction("up", 0, 0, [&](const Arguments&) { session.Up(); });
    interpreter.DefineAction("tap", 2, 2, [&](const Arguments& args) { session.Tap(args.Point(0)); });
    interpreter.DefineAction("mash", 4, 4, [&](const Arguments& args) {
        Mash(session, args.Point(0), args.Number(2), args.Seconds(3));
    });
    interpreter.DefineAction("key", 1, 1, [&](const Arguments& args) { PressKey(session, args.Word(0)); });
    interpreter.DefineAction("press", 1, 2,
                             [&](const Arguments& args) { Press(session, args.Word(0), args.Ordinal(1)); });
    interpreter.DefineAction("walk", 1, 2,
                             [&](const Arguments& args) { WalkTo(session, args.Word(0), args.Ordinal(1)); });
    interpreter.DefineAction("goto", 2, 2, [&](const Arguments& args) {
        // Ground coordinates, so they are read as plain numbers; Point would flip the second one
        // as if it were on the screen.
        WalkTo(session, Vec2{args.Number(0), args.Number(1)});
    });
}

}  // namespace brawn::playtest
