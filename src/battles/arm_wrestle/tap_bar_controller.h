#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace brawn {
class BoutClock;
class Slider;
}  // namespace brawn

namespace brawn::arm_wrestle {

/// The contest: every fresh touch pushes the bar toward the player's end, and it drains in between. It is won
/// at the top, lost at the bottom, or decided by the bar's side when the time is up.
class TapBarController final : public Component {
public:
    static inline Ref<TapBarController> Instance;
    static constexpr float maxFillAmount = 100;
    static constexpr float gameDuration = 10;

    float currentFillAmount = maxFillAmount / 2;
    /// Units a second. A touch fills for the one frame in which it lands.
    float fillRate = 0;
    float decreaseRate = 0;
    /// Since the start prompt was tapped.
    float elapsedTime = 0;
    bool gameStarted = false;

    Event<> onStarted;
    Event<> onTap;
    /// One of the two is raised, once.
    Event<> onMaxValueReached;
    Event<> onMinValueReached;

    Ref<Slider> slider;
    Ref<GameObject> TapToStart;

    /// The start prompt. Play begins half a second later, and that half second counts.
    void GameStart();
    /// From -1, pinned, to 1.
    float Lead() const { return 2 * currentFillAmount / maxFillAmount - 1; }

    void Start() override { Instance = *this; }
    void Update() override;

private:
    void Begin();
    void End(bool won);

    double gameStartTime = 0;
};

/// Shows the contest's time on a stopwatch.
class ClockArmWrestle final : public Component {
public:
    Ref<TapBarController> bar;
    Ref<BoutClock> dial;

    void LateUpdate() override;
};

}  // namespace brawn::arm_wrestle
