#pragma once

#include "framework/screens/after_battle_screens.h"
#include "meta/after_battle/battle_summary.h"

namespace brawn {

/// Where a lost battle ends: back to training, or the same battle again. It pays nothing.
class DefaultVersusModeAfterBattleLoseScreen final : public VersusModeAfterBattleLoseScreen,
                                                     public BattleSummary {
public:
    void OnShow() override;
    void DoFixedUpdate(const StepInputs& inputs) override;

    /// Each works once, behind an interstitial.
    void GoTOMAIN();
    void RestartlEVEL();
    void SetCamera() const { CloseUpOn(1); }

private:
    bool trainedclicked = false;
    bool retryclicked = false;
};

Template LoseScreenTemplate();

}  // namespace brawn
