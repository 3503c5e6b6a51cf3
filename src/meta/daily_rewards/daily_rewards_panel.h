#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

/// The calendar, for as long as it is open. It follows the clock, so midnight may pass in front of it.
class DailyRewardsPanel final : public Component {
public:
    struct Day {
        Ref<GameObject> root;
        Ref<Image> base;
        /// Its colour while it is still to come.
        Color color;
        /// The rays behind the gift that is due, and the tick on one that is taken.
        Ref<GameObject> shine;
        Ref<GameObject> tick;
        Ref<GameObject> cover;
    };

    static inline Ref<DailyRewardsPanel> instance;

    std::vector<Day> days;
    Ref<GameObject> claimButton;
    /// In the button's place while nothing is due.
    Ref<GameObject> waiting;
    Ref<Text> countdown;
    /// Stands in for the header's, which lies under the dim.
    kit::PlateParts purse;

    /// Pays today's gift, and closes the calendar once its coins are home.
    void ClaimDailyReward();
    /// Takes the next gift without waiting for its day.
    void ClaimNextDay();
    void CloseDailyRewards();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Redraw();
    void Celebrate(int day);
    void FadeOut();

    bool shownDue_ = false;
    /// Set by a claim, and forgotten when the calendar is closed by hand: the coins fly on regardless.
    bool closeWhenHome_ = false;
    Tween leaving_;
};

}  // namespace brawn
