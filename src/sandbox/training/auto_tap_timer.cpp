/*
 * Shows a countdown as a shrinking ring and a number, both worked out from an end time on the real
 * clock.
 */
#include "sandbox/training/auto_tap_timer.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brawn {

void AutoTapTimer::CountDown(float seconds) {
    seconds_ = seconds;
    end_ = Time::RealNow() + seconds;
    Owner().SetActive(true);
    Update();
}

void AutoTapTimer::Hide() {
    Owner().SetActive(false);
}

void AutoTapTimer::Update() {
    const auto left = static_cast<float>(end_ - Time::RealNow());
    ring_.fill->SetFillAmount(left / seconds_);
    // Rounds up and stops at 1: 9.2 s left reads 10, and 0 still reads 1.
    ring_.label->text = std::to_string(std::max(static_cast<int>(std::ceil(left)), 1));
}

}  // namespace brawn
