#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

class Text;

/// Watches for touches in the sandbox. A player who leaves the screen alone gets the guide arrow and, after a
/// countdown, an interstitial.
class TapIndicator final : public Component {
public:
    /// The countdown's badge.
    Ref<GameObject> adTimeIndicator;
    Ref<Text> adText;

    void Awake() override;
    void FixedUpdate() override;

private:
    void CheckForInactivity();
    void CheckForArrowConditions();
    Routine ShowAdTimeText();
    void OnTouch();
    void ResetAdTimer();

    bool idleAdsOn = false;
    /// The finger that closed the welcome is still down.
    bool heldSinceWelcome = false;
    /// Seconds without a touch.
    float showAdTimer = 0;
    float showArrowTimer = 0;
    RoutineHandle adTextRoutine;
};

/// Adds the watcher, with its badge, to the home screen's safe area.
GameObject& AddTapIndicator(GameObject& safeArea);

}  // namespace brawn
