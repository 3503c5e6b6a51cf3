#pragma once

#include "framework/screens/challenge_screens.h"
#include "framework/screens/screen_sounds.h"
#include "framework/ui_kit/parts.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

class Confetti;
enum class ChallangesStates;

/// What both summaries of a challenge show: the conditions, each ticked or crossed.
class ChallengeSummary : public ChallangesModeSummary {
public:
    ScreenSounds sounds;

    void SetupUI() override;
    /// Ends the fight and opens the challenges list again.
    void ToChallenges();
    /// Ends the fight and goes back to the town.
    void GoTrain();

protected:
    /// What showing either summary starts with: the collapsible banner, no guide arrow, the outcome logged.
    static void Begin(ChallangesStates outcome);
};

/// After a challenge that was met. It pays the win screen's reward once, plainly or doubled for a video,
/// and passing the newest challenge opens the next.
class DefaultChallangePassed final : public ChallengeSummary {
public:
    /// From the claim to the challenges list, while the coins fly.
    static constexpr float kLeaveSeconds = 1.4f;
    static constexpr int kFlyingCoins = 12;

    Ref<Image> playerAvater;
    Ref<Image> opponentAvatar;
    Ref<Text> opponentName;
    Ref<Text> rewardTxt;
    Ref<Text> rewardTxt2x;
    Ref<Button> claimButton;
    Ref<Button> claim2xButton;
    Ref<Confetti> confetti;
    kit::PlateParts purse;
    AdGuard Counter;

    void OnShow() override;
    void SetupUI() override;
    /// Leaving must not drop the reward, so it is the plain claim.
    void OnBackBtn() override;

    void Claim();
    /// Only arms the reward: the button's second listener asks for the video.
    void Claim2X();
    void ShowRewardedVideo();
    void Next() {}

private:
    bool claimed_ = false;
};

/// After a challenge that was lost, or won without meeting every condition.
class DefaultChallangeFailed final : public ChallengeSummary {
public:
    /// What went wrong: the fight, or a goal.
    Ref<Text> reason;

    void OnShow() override;
    void OnBackBtn() override;
};

Template ChallangePassedTemplate();
Template ChallangeFailedTemplate();

}  // namespace brawn
