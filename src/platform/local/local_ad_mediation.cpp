/*
 * Plays the ad-mediation SDK with house ads, raising its events from `Backstage` in a later
 * `Deliver` and not inside the call that caused them. A full-screen load keeps the supply it was
 * given until the show: `Fill` shows, `NoFill` means none in hand, and anything else counts as
 * loaded but fails to show. Rewarded videos reload by themselves, while interstitials and banners
 * wait to be asked for again. A show also fails while the card is in use.
 */
#include "platform/local/local_ad_mediation.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "platform/local/house_style.h"

namespace brawn {
namespace {

constexpr int kRewardedRetryTicks = 5 * Time::kTicksPerSecond;
// Nominal, in dollars, so that the revenue reports have something to carry.
constexpr double kBannerRevenue = 0.0005;
constexpr double kInterstitialRevenue = 0.008;
constexpr double kRewardedRevenue = 0.015;

}  // namespace

void LocalAdMediation::SetConsent(bool granted) {
    Log::Info("Ad mediation: consent = {}", granted);
}

void LocalAdMediation::SetMetaData(const std::string& key, const std::string& value) {
    Log::Info("Ad mediation: {} = {}", key, value);
}

void LocalAdMediation::Init(const std::string&) {
    // A second call would start another chain of rewarded loads beside the first.
    if (std::exchange(started_, true)) return;
    backstage_.Post([this] { initializationCompleted.Raise(); });
    LoadRewardedVideo(Backstage::kLoadTicks);
}

void LocalAdMediation::PostImpression(const char* format, double revenue) {
    // `format` is held as a bare pointer until the answer runs, so pass a string literal.
    backstage_.Post([this, format, revenue] {
        impressionDataReady.Raise({"house", format, format, revenue});
    });
}

void LocalAdMediation::LoadInterstitial() {
    backstage_.Post(
        [this] {
            // An ad still in hand is kept, and the load answers ready again.
            if (!IsInterstitialReady()) interstitial_ = backstage_.Request(backstage_.settings.interstitial);
            IsInterstitialReady() ? interstitialReady.Raise()
                                  : interstitialLoadFailed.Raise(backstage_.LoadError());
        },
        Backstage::kLoadTicks);
}

void LocalAdMediation::ShowInterstitial() {
    // The exchange comes first, so the ad is spent even when the card is busy.
    if (std::exchange(interstitial_, AdSupply::NoFill) != AdSupply::Fill || card_.Showing()) {
        return backstage_.Post([this] { interstitialShowFailed.Raise(Backstage::kShowError); });
    }
    card_.Open(AdFormat::Interstitial, {},
               [this] { backstage_.Post([this] { interstitialClosed.Raise(); }); });
    backstage_.Post([this] { interstitialOpened.Raise(); });
    PostImpression("interstitial", kInterstitialRevenue);
}

void LocalAdMediation::LoadRewardedVideo(int ticks) {
    backstage_.Post(
        [this] {
            rewarded_ = backstage_.Request(backstage_.settings.rewarded);
            IsRewardedVideoAvailable() ? rewardedAvailable.Raise() : LoadRewardedVideo(kRewardedRetryTicks);
        },
        ticks);
}

void LocalAdMediation::ShowRewardedVideo() {
    const AdSupply video = std::exchange(rewarded_, AdSupply::NoFill);
    if (video != AdSupply::Fill || card_.Showing()) {
        // After `Init`, `NoFill` means that a load is pending or will follow when the video on
        // screen closes; another one here would double the chain.
        if (video != AdSupply::NoFill) LoadRewardedVideo(Backstage::kLoadTicks);
        return backstage_.Post([this] { rewardedShowFailed.Raise(Backstage::kShowError); });
    }
    const auto watched = [this] { backstage_.Post([this] { rewardedEarned.Raise(); }); };
    // The watched callback runs before the close button appears, so earned precedes closed; a skip
    // brings closed alone.
    card_.Open(AdFormat::Rewarded, watched, [this] {
        backstage_.Post([this] { rewardedClosed.Raise(); });
        LoadRewardedVideo(Backstage::kLoadTicks);
    });
    backstage_.Post([this] { rewardedOpened.Raise(); });
    PostImpression("rewarded_video", kRewardedRevenue);
}

float LocalAdMediation::DeviceScreenWidth() const {
    return Canvas::ScreenSize().x;
}

float LocalAdMediation::MaximalAdaptiveHeight(float) const {
    return house::kStripHeight;
}

void LocalAdMediation::LoadBanner(const BannerSize&, BannerPosition) {
    backstage_.Post(
        [this, request = ++bannerRequest_] {
            // If `LoadBanner` took number 1 and `DestroyBanner` then moved the counter to 2,
            // answer 1 ends here without an event.
            if (request != bannerRequest_) return;
            if (backstage_.Request(backstage_.settings.banner) != AdSupply::Fill) {
                return bannerLoadFailed.Raise(backstage_.LoadError());
            }
            // Set before the event, so that a handler can call `DisplayBanner` at once.
            hasBanner_ = true;
            bannerLoaded.Raise();
            PostImpression("banner", kBannerRevenue);
        },
        Backstage::kLoadTicks);
}

void LocalAdMediation::DisplayBanner() {
    banner_.SetShown(hasBanner_);
}

void LocalAdMediation::DestroyBanner() {
    ++bannerRequest_;
    hasBanner_ = false;
    banner_.SetShown(false);
}

}  // namespace brawn
