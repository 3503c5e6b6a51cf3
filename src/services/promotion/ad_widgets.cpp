/*
 * Gives the small ad pieces their behaviour: one holds time still while enabled, and others ask
 * for an interstitial, a rewarded ad or a store page.
 */
#include "services/promotion/ad_widgets.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "services/ads/ad_constants.h"
#include "services/ads/ads.h"
#include "services/rewards/plugin_callback_manager.h"

namespace brawn {

void LoadingAdScript::OnEnable() {
    // Remembered before the scale is set to 0; the other way round, `OnDisable` would restore 0
    // and leave the game frozen.
    timescale_ = Time::Scale();
    Time::SetScale(0);
}

void LoadingAdScript::OnDisable() {
    Time::SetScale(timescale_);
}

void intersitialads::DestroyGO() {
    Ads::ShowInterstitial();
    GameObject* root = &Owner();
    while (root->Parent()) root = root->Parent();
    Destroy(root);
}

void StoreItemButton::WatchAd_Coins() {
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::GeneralReward);
}

void slidercrosspromotion::downloadBtnClick() {
    Platform::GetStore().OpenUrl(Platform::Publisher().storePageUrl + crossPromoData.packageName);
}

void ThreeTierManager::showAd(ThreeTierAd ad) {
    // Indexed by the enumerator's value, so the names must keep the order of `ThreeTierAd`:
    // `REWARDED` is 2.
    constexpr const char* kNames[] = {"STATIC", "INTERSTITIAL", "REWARDED", "REWARDED_INTERSTITIAL",
                                      "OPEN_AD"};
    if (!AdConstants::shouldDisplayAds())
        Log::Info("Ads are off: {} cannot be shown", kNames[static_cast<int>(ad)]);
}

}  // namespace brawn
