#pragma once

#include "framework/screens/menu_screens.h"
#include "meta/wheel/wheel_rules.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

class AudioSource;
class Button;
class Confetti;
class Image;
class Text;
class WheelRim;

/// The prize wheel: a free spin every twenty minutes, and others for coins or a video. The prize is drawn
/// first, and the wheel then turned to it.
class SpinningWheel final : public MainMenuItems {
public:
    /// Turns about its z axis.
    Ref<GameObject> spinningWheel;
    Ref<WheelRim> rim;
    Ref<Button> spinBtn;
    Ref<Button> watchAdbtn;
    Ref<Button> backBtn;
    /// What is shown only with a free spin, and only during the wait.
    std::vector<Ref<GameObject>> freeFaces;
    std::vector<Ref<GameObject>> waitingFaces;
    Ref<Text> Timer;
    /// The balance, which stands in for the header.
    Ref<Text> purse;
    Ref<GameObject> purseCounter;

    Ref<GameObject> dialogueBox;
    Ref<Text> rewardTitle;
    Ref<Image> rewardImage;
    Ref<Text> rewardText;
    Ref<GameObject> rewardRays;
    Ref<Confetti> confetti;

    /// The icon that stands for the prize, on the wheel and in the result.
    static const char* IconOf(const WheelRules::Prize& prize);

    /// Tears the sandbox down, so that nothing in it can interrupt. The way back builds it again.
    void OnShow() override;
    void OnHide() override;
    /// Does nothing while the wheel turns, for leaving would forfeit the prize.
    void OnBackBtn() override;
    void LateUpdate() override;

    /// Takes the free spin if one is due, and otherwise the price.
    void Spin();
    void WatchVideoAdsClicked();
    /// Turns the wheel, whatever paid for it.
    void SpinFunctionality();
    void CloseDialogueBox();

private:
    void FirstReset();
    /// Notes when the wait that is stored began and when it ends.
    void dayCheck();
    /// Ends the wait.
    void ResetTimer();
    /// Draws the prize, and returns the angle at which to stop.
    int DecideReward();
    void DistributeReward();
    void ShowResult(const char* title, std::string text);
    void ShowState();
    void ShowCoins();

    Ref<AudioSource> audioSource_;
    AdGuard counter_;
    WheelRules::Prize prize_{};
    /// From the start of a spin until its prize is paid.
    bool turning_ = false;
};

Template SpinningWheelTemplate();
/// Flags a button's face for as long as a free spin is due.
void AddFreeSpinBadge(GameObject& face);

}  // namespace brawn
