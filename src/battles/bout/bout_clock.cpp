/*
 * Builds the stopwatch and draws its state. `SetFill` sets dial, colour and throb together,
 * whether a bout calls it directly or the tween from `Run` does.
 */
#include "battles/bout/bout_clock.h"

#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

/// From this share of the time on, the dial is red and the watch throbs.
constexpr float kHurry = 0.7f;

}  // namespace

void BoutClock::SetFill(float share) {
    clockFill->SetFillAmount(share);
    // In a ten-second bout the colour changes at 7 s, when the share reaches 0.7.
    clockFill->color = share < kHurry ? palette::kCoin : palette::kDanger;
    // At a full 1 the throbbing stops, so the watch rests once time is up.
    Owner().Get<kit::Pulse>()->SetEnabled(share >= kHurry && share < 1);
}

void BoutClock::Run(float seconds) {
    ResetClock();
    running_ = Tween::Value(*this, 0, 1, seconds, [this](float share) { SetFill(share); });
}

void BoutClock::ResetClock() {
    // The tween goes first, or its next step would fill the dial again.
    StopAllTweens();
    SetFill(0);
}

BoutClock& AddBoutClock(GameObject& parent, const kit::Place& place) {
    using namespace kit;
    const Place sized = place.OrSize(Vec2{place.size.x > 0 ? place.size.x : 200});
    const float side = sized.size.x;
    GameObject& watch = Group(parent, sized, "Clock");
    // Must exist before `SetFill` runs below, which looks it up on this object.
    watch.Add<Pulse>(0.12f, 0.5f).SetEnabled(false);
    Plate(watch, Top(0, -0.02f * side, 0.34f * side, 0.24f * side), palette::kInk);
    Plate(watch, Top(0, -0.04f * side, 0.25f * side, 0.11f * side), palette::kDanger);
    const MeterParts dial = Ring(watch, Sized(side));

    BoutClock& clock = watch.Add<BoutClock>();
    clock.clockFill = dial.fill;
    clock.Number = dial.label;
    clock.Number->text = "10";
    clock.SetFill(0);
    return clock;
}

}  // namespace brawn
