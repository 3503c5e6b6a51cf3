// How the session sits through a full-screen ad.

#include "engine/input/input.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace brawn::playtest {
namespace {

constexpr double kLongestAd = 60;

std::optional<Vec2> WayOut(bool watch) {
    for (const auto& button : Buttons()) {
        if (button.name == AdCard::kCloseButton || (!watch && button.name == AdCard::kSkipButton)) {
            return button.rect.Center();
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Session::AdKind() {
    const std::optional<AdFormat> format = game_ ? game_->Services().FullScreenAd() : std::nullopt;
    if (!format) return std::nullopt;
    return NameOf(*format);
}

void Session::FinishAdsAtOnce(bool automatic) {
    // Closing one ad may bring up the next, so this repeats until none is up.
    finishesAds_ = automatic;
    while (finishesAds_ && AdKind()) CloseAd(true);
}

// Lifts any finger, waits for a way out, taps its centre and checks that the ad went. With watch
// set a skip button does not count, so the wait lasts until the close button shows.
void Session::CloseAd(bool watch) {
    if (!AdKind()) throw Failure("no ad is up");
    Input::PushFingerCancel();
    Step();
    for (int ticks = TicksIn(kLongestAd); !WayOut(watch); Step()) {
        if (--ticks == 0) throw Failure("the ad cannot be closed");
    }
    Input::PushFingerDown(*WayOut(watch));
    Step();
    Input::PushFingerUp();
    Step();
    if (AdKind()) throw Failure("the ad's button did not close it");
    // The game hears how it ended.
    Step();

    // A finger held before the ad lands again where it first landed, then moves to where it was,
    // so the drag keeps its origin. Another ad ends this early.
    if (!finger_ || AdKind()) return;
    Input::PushFingerDown(finger_->landed);
    Step();
    if (AdKind()) return;
    Input::PushFingerMove(finger_->now);
    Step();
}

}  // namespace brawn::playtest
