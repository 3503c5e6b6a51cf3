#include "sandbox/pacing/tap_indicator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "framework/profile/first_launch.h"
#include "framework/profile/game_constants.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/stations/tutorial_exercise_controller.h"
#include "services/ads/ad_constants.h"
#include "services/ads/ads.h"
#include "services/analytics/orvane_analysis_manager.h"

namespace brawn {
namespace {

constexpr float kSecondsToAd = 10;
constexpr int kCountdownSeconds = 5;
constexpr float kSecondsToArrow = 10;
/// From here on the player is left to themselves.
constexpr int kLessonsDone = 2;

bool IsSandboxInFront() {
    // The lesson itself asks the player to sit and watch.
    if (Tutorial_Exercise_Controller::instance) return false;
    const Ref<DefaultMainMenu> home = DefaultMainMenu::instance;
    // The tea break has an interstitial of its own coming.
    return GameConstants::InactiveinSandbox && !(home && home->TeaBreak && home->TeaBreak->IsActive());
}

/// A new player is still being shown round between the first squats and the first slap, which leave out their
/// own ads for it: no idle ad cuts in either.
bool MayAdCutIn() {
    return GameConstants::GetPref(kTutorialPlayedKey) >= kLessonsDone;
}

}  // namespace

void TapIndicator::Awake() {
    idleAdsOn = OrvaneAnalysisManager::IdleAdsEnabled();
    Log::Info("Idle ads on:{}", idleAdsOn ? "True" : "False");
}

void TapIndicator::FixedUpdate() {
    if (IsSandboxInFront()) {
        if (idleAdsOn && MayAdCutIn()) {
            CheckForInactivity();
        } else {
            ResetAdTimer();
        }
        CheckForArrowConditions();
    } else {
        ResetAdTimer();
        showArrowTimer = 0;
    }
    if (Input::FirstTouch()) return OnTouch();
    heldSinceWelcome = false;
    showAdTimer += Time::DeltaTime();
    showArrowTimer += Time::DeltaTime();
}

void TapIndicator::OnTouch() {
    if (const Ref<DefaultMainMenu> home = DefaultMainMenu::instance) {
        // A new player's first touch may only close the welcome: then the town that it uncovers still shows
        // how to walk, until he does.
        const bool onWelcome = home->TutorialPage && home->TutorialPage->IsActive();
        heldSinceWelcome = heldSinceWelcome || onWelcome;
        const bool walking = !onWelcome && !GameConstants::InactiveinSandbox;
        if (!heldSinceWelcome || walking) {
            GameConstants::FirstTap = true;
            home->Infinity->SetActive(false);
        }
    }
    if (!AdConstants::AreAppOpenAdsAllowed()) AdConstants::AllowAppOpenAds();
    ResetAdTimer();
    showArrowTimer = 0;
    Ads::SwapToStandardBanner();
}

void TapIndicator::ResetAdTimer() {
    showAdTimer = 0;
    adTimeIndicator->SetActive(false);
    adTextRoutine.Stop();
}

void TapIndicator::CheckForInactivity() {
    if (!Ads::IsInterstitialAvailable()) return ResetAdTimer();
    if (showAdTimer > kSecondsToAd) {
        Ads::ShowInterstitial();
        ResetAdTimer();
    } else if (showAdTimer > kSecondsToAd - kCountdownSeconds && !adTimeIndicator->IsActive()) {
        adTimeIndicator->SetActive(true);
        adTextRoutine = StartCoroutine(ShowAdTimeText());
    }
}

Routine TapIndicator::ShowAdTimeText() {
    for (int left = kCountdownSeconds; left > 0; --left) {
        adText->text = "Ad in " + std::to_string(left);
        co_await Seconds(1);
    }
}

void TapIndicator::CheckForArrowConditions() {
    if (showArrowTimer <= kSecondsToArrow || !DefaultMainMenu::instance) return;
    DefaultMainMenu::instance->ConditionForArrow();
    showArrowTimer = 0;
}

}  // namespace brawn
