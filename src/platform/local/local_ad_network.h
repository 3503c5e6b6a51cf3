#pragma once

#include "platform/ad_network.h"
#include "platform/local/ad_card.h"
#include "platform/local/backstage.h"
#include "platform/local/banner_card.h"

namespace brawn {

/// Serves house ads as app-open ads and as the collapsible banner, which opens out into a full-screen one.
class LocalAdNetwork final : public AdNetwork {
public:
    LocalAdNetwork(Backstage& backstage, AdCard& card);

    std::string Name() const override { return "house_network"; }
    void SetPauseAppInBackground(bool) override {}
    void SetTestDeviceIds(const std::vector<std::string>&) override {}
    void Initialize(std::function<void(const InitializationStatus&)> done) override;
    void LoadAppOpenAd(const std::string& adUnit, const AdRequest& request, AppOpenCallback done) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnit) override;

    void Tick();

private:
    class HouseBanner;

    void ExpandBanner();

    Backstage& backstage_;
    AdCard& card_;
    BannerCard bannerCard_;
    /// The view that owns the strip: the last to load, until it is hidden, destroyed or dropped.
    std::weak_ptr<BannerView> shown_;
};

}  // namespace brawn
