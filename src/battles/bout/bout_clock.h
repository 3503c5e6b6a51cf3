#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/ui_kit/parts.h"
#include "framework/ui_kit/place.h"

namespace brawn {

/// A stopwatch whose dial fills as a bout's time runs out, and which throbs near the end.
class BoutClock final : public Component {
public:
    Ref<Image> clockFill;
    /// In the middle of the dial. The bout writes the seconds that are left into it.
    Ref<Text> Number;

    /// Shows the share of the time that has gone, 0 to 1: for a bout that keeps the time itself.
    void SetFill(float share);
    /// Fills from empty over `seconds`, by itself.
    void Run(float seconds);
    /// Stops the dial where it is.
    void StopAllTweens() { running_.Kill(); }
    /// Stopped and empty.
    void ResetClock();

private:
    Tween running_;
};

/// 200 x 200 unless the place says otherwise. It shows "10" at first.
BoutClock& AddBoutClock(GameObject& parent, const kit::Place& place);

}  // namespace brawn
