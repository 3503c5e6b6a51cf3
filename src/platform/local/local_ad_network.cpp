/*
 * Plays the ad network's SDK with house ads: app-open ads on the full-screen card, and a
 * collapsible strip. Answers come later through `Backstage`. The caller owns the banner views;
 * `shown_` points weakly at the one on screen, is set when a load succeeds, and empties when that
 * view is hidden, destroyed or dropped. `Tick` polls it to show or hide the strip, so changes
 * appear at the next `Tick`.
 */
#include "platform/local/local_ad_network.h"

#include <utility>

namespace brawn {
namespace {

// Nominal, so that the revenue reports have something to carry.
const AdValue kAppOpenValue{4000, "USD", "Estimated"};
const AdValue kBannerValue{1000, "USD", "Estimated"};
const ResponseInfo kHouse{"HouseAdapter", "house"};

// Every answer holds the ad, and calls a copy of its handler, because a handler may drop or replace either.
class HouseAppOpenAd final : public AppOpenAd, public std::enable_shared_from_this<HouseAppOpenAd> {
public:
    HouseAppOpenAd(Backstage& backstage, AdCard& card, bool works)
        : backstage_(backstage), card_(card), works_(works) {}

    void Show() override {
        // Spent on the first try, even if the card is busy, so a second `Show` fails.
        if (!std::exchange(works_, false) || card_.Showing())
            return Post(&AppOpenAd::failedToShow, Backstage::kShowError);
        // The card holds this callback, and with it the ad, until it closes.
        card_.Open(AdFormat::AppOpen, {}, [self = shared_from_this()] { self->Post(&AppOpenAd::closed); });
        Post(&AppOpenAd::opened);
        Post(&AppOpenAd::impressionRecorded);
        Post(&AppOpenAd::paid, kAppOpenValue);
    }
    ResponseInfo GetResponseInfo() const override { return kHouse; }

private:
    template <class Handler, class... Args>
    void Post(Handler AppOpenAd::*event, Args... args) {
        // The member is read on delivery, so a handler set after `Show` still counts, and an empty
        // one is skipped.
        backstage_.Post([self = shared_from_this(), event, args...] {
            if (const Handler handler = (*self).*event) handler(args...);
        });
    }

    Backstage& backstage_;
    AdCard& card_;
    bool works_;
};

}  // namespace

class LocalAdNetwork::HouseBanner final : public BannerView,
                                          public std::enable_shared_from_this<HouseBanner> {
public:
    explicit HouseBanner(LocalAdNetwork& network) : network_(network) {}

    void LoadAd(const AdRequest&) override {
        network_.backstage_.Post(
            [weak = weak_from_this()] {
                // Held weakly, so a view dropped during the load stays silent.
                if (const auto self = weak.lock()) self->FinishLoading();
            },
            Backstage::kLoadTicks);
    }
    void Hide() override {
        // A newer view may have taken the strip, and hiding an old one must not remove it.
        if (network_.shown_.lock().get() == this) network_.shown_.reset();
    }
    void Destroy() override {
        destroyed_ = true;
        Hide();
    }
    ResponseInfo GetResponseInfo() const override { return kHouse; }

private:
    void FinishLoading() {
        if (destroyed_) return;
        Backstage& backstage = network_.backstage_;
        if (backstage.Request(backstage.settings.banner) != AdSupply::Fill)
            return loadFailed.Raise(backstage.LoadError());
        network_.shown_ = shared_from_this();
        loaded.Raise();
        // The `loaded` handler may have called `Destroy`, after which no event may follow.
        if (!destroyed_) paid.Raise(kBannerValue);
    }

    LocalAdNetwork& network_;
    bool destroyed_ = false;
};

LocalAdNetwork::LocalAdNetwork(Backstage& backstage, AdCard& card)
    : backstage_(backstage), card_(card), bannerCard_([this] { ExpandBanner(); }) {}

void LocalAdNetwork::Initialize(std::function<void(const InitializationStatus&)> done) {
    backstage_.Post([done] {
        done(InitializationStatus::value_type{{kHouse.mediationAdapterClassName, "Ready"}});
    });
}

void LocalAdNetwork::LoadAppOpenAd(const std::string&, const AdRequest&, AppOpenCallback done) {
    backstage_.Post(
        [this, done] {
            const AdSupply supply = backstage_.Request(backstage_.settings.appOpen);
            if (supply == AdSupply::NoFill) return done(nullptr, backstage_.LoadError());
            // A supply that is neither `NoFill` nor `Fill` yields an ad whose `Show` fails.
            done(std::make_shared<HouseAppOpenAd>(backstage_, card_, supply == AdSupply::Fill), "");
        },
        Backstage::kLoadTicks);
}

std::shared_ptr<BannerView> LocalAdNetwork::CreateBannerView(const std::string&) {
    return std::make_shared<HouseBanner>(*this);
}

void LocalAdNetwork::Tick() {
    bannerCard_.SetShown(!shown_.expired());
}

void LocalAdNetwork::ExpandBanner() {
    if (card_.Showing()) return;
    // The card calls this unchecked on closing, and an empty function would throw.
    card_.Open(AdFormat::Interstitial, {}, [] {});
    backstage_.Post([this] {
        // Looked up on delivery, since the view may have been hidden or dropped after the tap.
        if (const auto view = shown_.lock()) view->fullScreenContentOpened.Raise();
    });
}

}  // namespace brawn
