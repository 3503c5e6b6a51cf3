#pragma once

#include "engine/scene/template.h"
#include "framework/screens/header_menu.h"

namespace brawn {

class Text;

/// The coins, the settings button, and the hidden way into the debug panel.
class DefaultHeaderMenu final : public HeaderMenu {
public:
    static inline Ref<DefaultHeaderMenu> instance;
    /// This many presses open the debug panel, if no pause between them is as long as this.
    static constexpr int kDebugPresses = 10;
    static constexpr float kDebugResetSeconds = 2;

    Ref<Text> coinsText;
    /// Jumps when the balance changes.
    Ref<GameObject> coinCounter;
    Ref<GameObject> incomeMessageContainer;
    Ref<GameObject> settingsBtn;

    void Awake() override;
    void OnShow() override;
    void UpdateHeader() override;
    void FlyCoinsIn(Ref<GameObject> from, int coins, float delay) override;
    void ShowIncomeMessage() override;
    /// Also removes the messages that are still up.
    void HideIncomeMessage() override;
    bool CheckActivateIncomeMessage() const override;

    /// Opens the options, and tears the sandbox down behind them.
    void OpenSettingsPanel();
    void DebugStartBtn(int value);

private:
    Routine ResetTotalNo();
    Routine FlyIn(Ref<GameObject> from, int coins, float delay);

    int totalNo_ = 0;
    /// Coins in the balance that are still on their way to the purse.
    std::int64_t inFlight_ = 0;
    RoutineHandle reset_;
};

Template HeaderMenuTemplate();

}  // namespace brawn
