/*
 * Connects the ad controller's events to the reward that a feature armed. ShowAdFor stores the
 * kind and its target in static state and asks for a rewarded video; when gaveRewardMethod later
 * fires, the enabled component calls the stored function, which can find its target through the
 * same state. The other events end in a review prompt, an alert or a log line. Subscriptions last
 * from OnEnable to OnDisable.
 */
#include "services/rewards/plugin_callback_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "services/ads/ad_controller.h"
#include "services/ads/ads.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/review/inapp_review_manager.h"

namespace brawn {
namespace {

constexpr int kCoinsForAVideo = 40;

void PromptReviewDialog() {
    Log::Info("Rate event called");
    if (AdController::instance && AdController::instance->iapInstance)
        AdController::instance->iapInstance->showRateMenu();
}

}  // namespace

PluginCallbackManager::Reward& PluginCallbackManager::reward = PerRun<Reward>();

void PluginCallbackManager::Arm(Reward kind, Component* target) {
    if (target) extraScripts = target;
    reward = kind;
}

void PluginCallbackManager::ShowAdFor(Reward kind, Component* target) {
    // Arming comes first, so that the kind is in place whenever the ad's answer arrives.
    Arm(kind, target);
    Ads::ShowRewarded();
}

void PluginCallbackManager::Report(std::string_view event) {
    if (event.empty()) return;
    if (event.starts_with("RA_")) return GameAnalyticsManager::LogRewardedEvent(std::string{event});
    GameAnalyticsManager::AttributeUpdate(std::string{event}, UnlockMethod::Rewarded);
}

void PluginCallbackManager::GeneralReward() {
    Vexa::ShowAlertMessage(fmt::format("You Got {} Coins", kCoinsForAVideo));
    GameConstants::UpdateCoins(kCoinsForAVideo);
}

void PluginCallbackManager::LoadScene() {
    Log::Info("Scene Loading");
    Scenes::Load(Scenes::ActiveIndex() + 1);
}

void PluginCallbackManager::OnEnable() {
    AdController::gaveRewardMethod.Subscribe(*this, &PluginCallbackManager::GaveReward);
    AdController::noRewardedVideoMethod.Subscribe(*this, &PluginCallbackManager::NoRewardedVideo);
    // A free function and the lambdas below are subscribed under this component too, which is what
    // lets Unsubscribe(*this) find them.
    AdController::reviewDialogMethod.Subscribe(*this, PromptReviewDialog);
    AdController::bannerLoadingSuccessfulMethod.Subscribe(*this, [] { Log::Info("banner load successful"); });
    AdController::bannerLoadingFailedMethod.Subscribe(*this, [] { Log::Info("banner failed to load"); });
    AdController::nativeBannerLoadingFailedMethod.Subscribe(
        *this, [] { Log::Info("native banner failed to load"); });
}

void PluginCallbackManager::OnDisable() {
    // This list must name the same six events as OnEnable, or a subscription would outlive the
    // disabling.
    for (Event<>* event :
         {&AdController::gaveRewardMethod, &AdController::noRewardedVideoMethod,
          &AdController::reviewDialogMethod, &AdController::bannerLoadingSuccessfulMethod,
          &AdController::bannerLoadingFailedMethod, &AdController::nativeBannerLoadingFailedMethod})
        event->Unsubscribe(*this);
}

void PluginCallbackManager::GaveReward() {
    if (reward) reward();
}

void PluginCallbackManager::NoRewardedVideo() {
    Log::Info("No Rewarded Video");
    Vexa::ShowAlertMessage("No Video Available");
}

}  // namespace brawn
