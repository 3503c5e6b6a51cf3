#pragma once

#include "engine/scene/component.h"

namespace brawn {

class Text;
class UpgradeButton;

/// Walks a new player through the three stat cards, one at a time. It sits on the home screen's
/// `UpgradeButtonsTutorialimage` and begins when that is first shown. It never outlasts the exercise
/// tutorial, and however it ends, the cards are free again.
class Tutorial_Update_Buttons final : public Component {
public:
    static inline Ref<Tutorial_Update_Buttons> instance;

    Ref<UpgradeButton> Power;
    Ref<UpgradeButton> Income;
    Ref<UpgradeButton> Stamina;
    /// Says what the card on offer is good for.
    Ref<Text> advice;

    /// Each leaves only its card to be tapped, under a pointing hand.
    void UpgradePower();
    void UpgradeIncome();
    void UpgradeStamina();
    /// Tells the exercise tutorial to go on.
    void EndUpgradeButtonsTutorial();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PointAt(Ref<UpgradeButton> chosen, const char* words);
    void FreeCards();
    void Leave();
};

}  // namespace brawn
