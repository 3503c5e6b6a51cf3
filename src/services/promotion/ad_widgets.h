#pragma once

// Small pieces that a screen can drop in to show, offer or wait for an ad.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace brawn {

/// Stops time while it is enabled.
class LoadingAdScript final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    float timescale_ = 1;
};

/// Asks for an interstitial after `LifeTime` seconds, and destroys its whole hierarchy.
class intersitialads final : public Component {
public:
    float LifeTime = 3;

    void Start() override { Invoke(&intersitialads::DestroyGO, LifeTime); }

private:
    void DestroyGO();
};

/// Offers coins for a video.
class StoreItemButton final : public Component {
public:
    void WatchAd_Coins();
};

struct PromoData {
    /// The store's id of the promoted app.
    std::string packageName;
};

/// Leads to another app's store page.
class slidercrosspromotion final : public Component {
public:
    PromoData crossPromoData;

    void downloadBtnClick();
};

/// Where a ladder of three ad networks would go. It shows nothing.
class ThreeTierManager final : public Component {
public:
    enum class ThreeTierAd { STATIC, INTERSTITIAL, REWARDED, REWARDED_INTERSTITIAL, OPEN_AD };

    static inline Ref<ThreeTierManager> Instance;

    void showAd(ThreeTierAd ad);

    void Awake() override { Instance = this; }
};

// Each of these two has a canvas of its own, and belongs at the top of a scene.
Template LoadingAdOverlay();
Template AdBreakNotice();

// These go under a canvas.
Template CoinsForVideoCard();
Template CrossPromotionSlide(PromoData app, std::string title, std::string icon);

}  // namespace brawn
