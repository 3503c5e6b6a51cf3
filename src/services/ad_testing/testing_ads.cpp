/*
 * Passes each button of the ads panel on to the ad controller and mirrors the log in the panel's
 * label. The show, hide and load methods go through WithAds, which looks the controller up at each
 * press. Results are seen only as log lines, which the watcher set in OnEnable copies to debugText
 * until OnDisable removes it.
 */
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ad_testing/ad_test_panels.h"
#include "services/ads/ad_controller.h"

namespace brawn {
namespace {

using Banner = AdController::BannerAdTypes;
using Ad = AdController::AdType;

/// Each button does nothing while the facade is missing.
template <class Call>
void WithAds(Call call) {
    if (AdController::instance) call(*AdController::instance);
}

}  // namespace

void TestingAds::ShowBanner() {
    WithAds([](AdController& ads) { ads.ShowBannerAd(Banner::BANNER); });
}

void TestingAds::ShowAdaptiveBanner() {
    WithAds([](AdController& ads) { ads.ShowBannerAd(Banner::ADAPTIVE); });
}

void TestingAds::ShowNativeBanner() {
    WithAds([](AdController& ads) { ads.ShowBannerAd(Banner::NATIVE); });
}

void TestingAds::HideBanner() {
    WithAds([](AdController& ads) { ads.HideBanner(); });
}

void TestingAds::RequestStaticAd() {
    WithAds([](AdController& ads) { ads.LoadAd(Ad::STATIC); });
}

void TestingAds::ShowStaticAd() {
    WithAds([](AdController& ads) { ads.ShowAd(Ad::STATIC); });
}

void TestingAds::RequestInterstitilAd() {
    WithAds([](AdController& ads) { ads.LoadAd(Ad::INTERSTITIAL); });
}

void TestingAds::ShowInterstitilAd() {
    WithAds([](AdController& ads) { ads.ShowAd(Ad::INTERSTITIAL); });
}

// Only queries availability and drops the answer; CheckAndShowRewardedAd makes the same query and
// logs it.
void TestingAds::RequestRewardedAd() {
    WithAds([](AdController& ads) { static_cast<void>(ads.IsRewardedAdAvailable()); });
}

void TestingAds::ShowRewardedAd() {
    WithAds([](AdController& ads) { ads.ShowRewardedAd(); });
}

void TestingAds::ShowRateUs() {
    WithAds([](AdController& ads) { ads.PromptRateMenu(0); });
}

// Plays no video: the answer is logged, and so reaches the panel through the watcher.
void TestingAds::CheckAndShowRewardedAd() {
    WithAds([](AdController& ads) {
        if (ads.IsRewardedAdAvailable()) {
            Log::Info("========== Rewarded Ad Available ==========");
        } else {
            Log::Info("========== No Rewarded Ad Available ==========");
        }
    });
}

void TestingAds::Close() {
    Destroy(Owner());
}

void TestingAds::OnEnable() {
    if (debugText) textSize = debugText->Owner().Get<RectTransform>()->size;
    // Only the latest line shows.
    watch_ = Log::Watch([self = Ref<TestingAds>{*this}](const Log::Line& line) {
        // Both the component and its label are checked at each line, since the callback is held by
        // the log and not by this object. Assigning, not appending, replaces the line before.
        if (self && self->debugText)
            self->debugText->text = "\n======================================\n" + line.text;
    });
}

void TestingAds::OnDisable() {
    // Zeroes the field as it hands the handle over, so the same handle is never given back twice.
    Log::Unwatch(std::exchange(watch_, 0));
}

}  // namespace brawn
