#pragma once

#include "framework/screens/after_battle_screens.h"
#include "framework/ui_kit/parts.h"
#include "meta/after_battle/battle_summary.h"

namespace brawn {

class Confetti;
class SummaryMeter;

/// What a won battle pays before any multiplier: the income for ten repetitions at each league level.
int WinReward();

/// Where every won battle ends. The player takes the reward as it is, or multiplied for a video; then the
/// league moves on and the sandbox comes back.
class DefaultVersusModeAfterBattleScreen final : public VersusModeAfterBattleScreen, public BattleSummary {
public:
    /// Of game time, from asking for the video to paying or giving up.
    static constexpr float kVideoWaitSeconds = 3;

    Ref<SummaryMeter> multiplierMeter;
    Ref<Button> RewardedAd;
    Ref<Button> NoThanks;
    Ref<Text> rewardTxt;
    Ref<Confetti> confetti;
    kit::PlateParts purse;
    /// Takes the buttons' place once the video is watched.
    kit::PlateParts jackpot;

    void OnShow() override;
    void DoFixedUpdate(const StepInputs& inputs) override;
    /// Leaving must not drop the reward, so it is the plain claim.
    void OnBackBtn() override;

    void SetRewards();
    void Claim();
    void Claim2X();
    /// The video's pay-off. It only celebrates: `MultiplyAfterAd` pays.
    void VideoWatched();
    void MultiplyAfterAd();
    void SetCamera() const { CloseUpOn(2); }
    /// One rung up the ladder past the current player 2, as a win over it gives.
    static void UpdateLevelConditions();

private:
    void Next();
    void SetButtonsInteractable(bool on);
    void ShowJackpot();

    /// Claimed, or the video was watched: neither button does anything more.
    bool adwatched = false;
};

Template WinScreenTemplate();

}  // namespace brawn
