#pragma once

#include <algorithm>

#include "platform/ad_mediation.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ads/ad_constants.h"
#include "services/ads/ad_controller.h"
#include "services/ads/ads.h"
#include "support/engine_test.h"

namespace brawn {

/// The ad services over SDKs that only take note of requests: the test gives their answers itself.
class AdsTest : public EngineTest {
protected:
    struct SilentMediation final : AdMediation {
        // One switch for interstitials and videos alike: clearing it makes both report that
        // nothing is ready.
        bool hasAds = true;
        int interstitialLoads = 0, interstitials = 0, videos = 0, bannerLoads = 0;
        bool bannerIsUp = false, lastBannerWasAdaptive = false;

        std::string Name() const override { return "test"; }
        void SetConsent(bool) override {}
        void SetMetaData(const std::string&, const std::string&) override {}
        void SetPauseGame(bool) override {}
        void OnApplicationPause(bool) override {}
        void ValidateIntegration() override {}
        void Init(const std::string&) override {}
        void LoadInterstitial() override { ++interstitialLoads; }
        bool IsInterstitialReady() const override { return hasAds; }
        void ShowInterstitial() override { ++interstitials; }
        bool IsRewardedVideoAvailable() const override { return hasAds; }
        void ShowRewardedVideo() override { ++videos; }
        float DeviceScreenWidth() const override { return 360; }
        float MaximalAdaptiveHeight(float) const override { return 50; }
        // Loading does not put the banner up; that takes DisplayBanner, so the two steps can be
        // told apart.
        void LoadBanner(const BannerSize& size, BannerPosition) override {
            ++bannerLoads;
            lastBannerWasAdaptive = size.adaptive;
        }
        void DisplayBanner() override { bannerIsUp = true; }
        void DestroyBanner() override { bannerIsUp = false; }
    };
    struct SilentBanner final : BannerView {
        bool isUp = false;

        // Only a collapsible request counts as up, which lets tests check the request through this
        // one flag.
        void LoadAd(const AdRequest& request) override { isUp = request.extras.contains("collapsible"); }
        void Hide() override { isUp = false; }
        void Destroy() override { isUp = false; }
        ResponseInfo GetResponseInfo() const override { return {}; }
    };
    struct SilentNetwork final : AdNetwork {
        std::vector<std::string> askedUnits;
        // Holds just the latest request. A second load before the first is answered overwrites its
        // callback.
        AppOpenCallback answer;
        std::vector<std::shared_ptr<SilentBanner>> banners;

        std::string Name() const override { return "test"; }
        void SetPauseAppInBackground(bool) override {}
        void SetTestDeviceIds(const std::vector<std::string>&) override {}
        void Initialize(std::function<void(const InitializationStatus&)> done) override { done({}); }
        void LoadAppOpenAd(const std::string& unit, const AdRequest&, AppOpenCallback done) override {
            askedUnits.push_back(unit);
            answer = std::move(done);
        }
        std::shared_ptr<BannerView> CreateBannerView(const std::string&) override {
            // The list shares ownership, so a test can still inspect a banner after the services
            // have dropped it.
            return banners.emplace_back(std::make_shared<SilentBanner>());
        }
    };
    struct NotedAnalytics final : Analytics {
        std::vector<std::string> events;

        void SetConsent(const AnalyticsConsent&) override {}
        void CheckAndFixDependencies(std::function<void(bool)>) override {}
        void SetCrashReportsEnabled(bool) override {}
        void LogEvent(const std::string& name, const AnalyticsParameters&) override {
            events.push_back(name);
        }
    };
    struct GivenDevice final : Device {
        DeviceInfo info;

        DeviceInfo Info() const override { return info; }
        bool IsOnline() const override { return true; }
        void KeepScreenAwake(bool) override {}
        void Vibrate(int) override {}
    };

    AdsTest() { Bind(); }
    // The world goes first: it still talks to the SDKs as it does.
    ~AdsTest() override {
        // Members are destroyed before the base class, so leaving this to EngineTest would let the
        // world outlive the SDKs declared below.
        engine.reset();
        // The source set in Bind captures this fixture and must not stay behind once it is gone.
        Clock::SetSource([] { return DateTime{}; });
    }

    // Called again after each Reboot in the tests that restart the engine within one case.
    void Bind() {
        Platform::Bound() = {
            .mediation = &sdk, .network = &network, .analytics = &analytics, .device = &device};
        Clock::SetSource([this] { return now; });
    }
    AdController& StartAds() {
        AdController& ads = CreateObject("Services").Add<AdController>();
        Tick();
        // Init does nothing here, so completion is announced by hand, after the Tick that lets the
        // controller start.
        sdk.initializationCompleted.Raise();
        return ads;
    }
    // Compares whole lines: a longer line that merely contains the text is not counted.
    auto TimesLogged(std::string_view line) const { return std::ranges::count(logged, line); }

    SilentMediation sdk;
    SilentNetwork network;
    NotedAnalytics analytics;
    GivenDevice device;
    /// Moves only when the test moves it.
    DateTime now{1e9};
};

}  // namespace brawn
