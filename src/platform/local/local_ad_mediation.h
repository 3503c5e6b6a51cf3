#pragma once

#include "platform/ad_mediation.h"
#include "platform/local/ad_card.h"
#include "platform/local/backstage.h"
#include "platform/local/banner_card.h"

namespace brawn {

/// Serves house ads. They are never personalised and always stop the game, so those switches change nothing,
/// and the banner is always the strip that the screens leave free at the bottom.
class LocalAdMediation final : public AdMediation {
public:
    LocalAdMediation(Backstage& backstage, AdCard& card) : backstage_(backstage), card_(card) {}

    std::string Name() const override { return "house_mediation"; }
    void SetConsent(bool granted) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void SetPauseGame(bool) override {}
    void OnApplicationPause(bool) override {}
    void ValidateIntegration() override {}
    void Init(const std::string& appKey) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitial_ != AdSupply::NoFill; }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return rewarded_ != AdSupply::NoFill; }
    void ShowRewardedVideo() override;

    float DeviceScreenWidth() const override;
    float MaximalAdaptiveHeight(float width) const override;
    void LoadBanner(const BannerSize& size, BannerPosition position) override;
    void DisplayBanner() override;
    void DestroyBanner() override;

private:
    void LoadRewardedVideo(int ticks);
    void PostImpression(const char* format, double revenue);

    Backstage& backstage_;
    AdCard& card_;
    BannerCard banner_;
    bool started_ = false;
    /// The ads in hand; `NoFill` is none.
    AdSupply interstitial_ = AdSupply::NoFill;
    AdSupply rewarded_ = AdSupply::NoFill;
    bool hasBanner_ = false;
    /// Only the latest request is answered.
    int bannerRequest_ = 0;
};

}  // namespace brawn
