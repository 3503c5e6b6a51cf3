#pragma once

#include <string>

#include "engine/scene/event.h"

namespace brawn {

/// What one shown ad earned.
struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    /// In US dollars.
    double revenue = 0;
};

struct BannerSize {
    bool adaptive = false;
    bool respectCutouts = false;
    /// The container of an adaptive banner.
    float width = 0;
    float height = 0;
};

enum class BannerPosition { Top = 1, Bottom = 2 };

/// The ad-mediation SDK: one banner, interstitials and rewarded videos. A failure carries its description.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// As analytics and attribution know it.
    virtual std::string Name() const = 0;
    virtual void SetConsent(bool granted) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    /// Whether the game stands still under a full-screen ad.
    virtual void SetPauseGame(bool pause) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void Init(const std::string& appKey) = 0;
    Event<> initializationCompleted;
    Event<const ImpressionData&> impressionDataReady;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    /// Answers with opened, the impression and closed; or with show failed.
    virtual void ShowInterstitial() = 0;
    Event<> interstitialReady, interstitialOpened, interstitialClosed;
    Event<const std::string&> interstitialLoadFailed, interstitialShowFailed;

    /// Rewarded videos load by themselves, from `Init` on.
    virtual bool IsRewardedVideoAvailable() const = 0;
    /// Answers with opened, the impression, earned (unless skipped) and closed; or with show failed.
    virtual void ShowRewardedVideo() = 0;
    Event<> rewardedAvailable, rewardedOpened, rewardedEarned, rewardedClosed;
    Event<const std::string&> rewardedShowFailed;

    virtual float DeviceScreenWidth() const = 0;
    virtual float MaximalAdaptiveHeight(float width) const = 0;
    virtual void LoadBanner(const BannerSize& size, BannerPosition position) = 0;
    /// Shows the loaded banner, if there is one.
    virtual void DisplayBanner() = 0;
    /// Also abandons a load in flight.
    virtual void DestroyBanner() = 0;
    Event<> bannerLoaded;
    Event<const std::string&> bannerLoadFailed;
};

}  // namespace brawn
