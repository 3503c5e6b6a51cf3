#pragma once

#include <memory>

#include "services/generic_singleton_class.h"

namespace brawn {

class BannerView;
struct AdRequest;

/// The ad network's banner that the player can open out. Screens swap it in and out through ads.h.
class AdmobCollapsibleBannerManager final : public GenericSingletonClass<AdmobCollapsibleBannerManager> {
public:
    /// Unless ads are switched off.
    void ShowBannerAd();
    /// A new banner, in place of the last. A failed load is not tried again.
    void RequestBannerAd();
    static AdRequest CreateAdRequest();
    bool IsAdmobBannerAvailable() const { return bannerView_ != nullptr; }
    void HideAdmobBannerAd();
    void DestroyAdmobBannerAd();

    /// It goes with its scene, unlike the other services.
    void Awake() override {}
    void OnDestroy() override { DestroyAdmobBannerAd(); }

private:
    std::shared_ptr<BannerView> bannerView_;
};

}  // namespace brawn
