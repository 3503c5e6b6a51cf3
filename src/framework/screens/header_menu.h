#pragma once

#include "engine/scene/component.h"

namespace brawn {

/// The bar at the top. Its object has three children: the bar itself, which the hub shows and hides, the
/// parent of the income messages, and the parent of the alerts.
class HeaderMenu : public Component {
public:
    enum Child { kBar, kIncomeMessages, kAlerts };

    virtual void OnShow() {}
    virtual void OnHide() {}
    /// The header never polls: whoever changes the coins calls this.
    virtual void UpdateHeader() {}
    /// For coins just given: the purse goes on showing the balance without them until, after `delay` seconds,
    /// they fly in from `from` and it counts up as they land. Without `from` by then, it shows them at once.
    virtual void FlyCoinsIn(Ref<GameObject> from, int coins, float delay) {
        (void)from;
        (void)coins;
        (void)delay;
        UpdateHeader();
    }
    virtual void ShowIncomeMessage() {}
    virtual void HideIncomeMessage() {}
    virtual bool CheckActivateIncomeMessage() const { return true; }
};

}  // namespace brawn
