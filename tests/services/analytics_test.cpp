/*
 * Runs the analytics services against one recorder that plays all their providers, and checks what
 * reaches it. Because its fetch and activation callbacks run at once, results can be read straight
 * after the call that caused them. The fixture puts the hub into the world, and tests feed it
 * consent, ad revenue or remote values, then compare the recorded events. Session marks, the
 * connectivity watch and the handling of duplicate services are covered as well.
 */
#include <cmath>

#include "engine/prefs/prefs.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/analytics/orvane_analysis_manager.h"
#include "services/analytics/orvane_session_analytics_manager.h"
#include "services/connectivity/internet_check_script.h"
#include "services/startup/consent_answer.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using testing::ElementsAre;
using Hub = OrvaneAnalysisManager;

/// Every provider that the analytics talk to, answering at once.
struct Recorder : Analytics, Attribution, RemoteConfig, AdNetwork {
    std::vector<std::pair<std::string, AnalyticsParameters>> events;
    std::vector<std::string> sessions;
    std::vector<AdRevenue> revenues;
    AnalyticsConsent consent;
    RemoteValues values;
    bool throws = false;

    void SetConsent(const AnalyticsConsent& given) override { consent = given; }
    void CheckAndFixDependencies(std::function<void(bool)> done) override { done(true); }
    void SetCrashReportsEnabled(bool) override {}
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        // Thrown before anything is stored, so a lost event leaves no trace in the list.
        if (throws) throw std::runtime_error("broken");
        events.emplace_back(name, parameters);
    }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& sent) override {
        // The event must carry a parameter under its own name; at() throws if it does not. What is
        // stored is that parameter's value.
        sessions.push_back(sent.at(name));
    }
    void LogAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }
    void Fetch(double, std::function<void(TaskState)> done) override { done(TaskState::Completed); }
    FetchInfo Info() const override { return {FetchStatus::Success, FailureReason::None, {}, {}}; }
    void Activate(std::function<void()> done) override { done(); }
    RemoteValues AllValues() const override { return values; }
    std::string Name() const override { return "network"; }
    void SetPauseAppInBackground(bool) override {}
    void SetTestDeviceIds(const std::vector<std::string>&) override {}
    // Never calls back, so nothing that waits for the ad network goes ahead in these tests.
    void Initialize(std::function<void(const InitializationStatus&)>) override {}
    void LoadAppOpenAd(const std::string&, const AdRequest&, AppOpenCallback) override {}
    std::shared_ptr<BannerView> CreateBannerView(const std::string&) override { return nullptr; }
};

struct Phone : Device {
    bool online = true;

    DeviceInfo Info() const override { return {}; }
    bool IsOnline() const override { return online; }
    void KeepScreenAwake(bool) override {}
    void Vibrate(int) override {}
};

class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest() {
        Platform::Bound() = {
            .network = &sdk, .analytics = &sdk, .attribution = &sdk, .remoteConfig = &sdk, .device = &phone};
    }
    static auto Sent(std::string name, AnalyticsParameters parameters = {}) {
        return std::pair{name, parameters};
    }

    Recorder sdk;
    Phone phone;
    // Member initializers run before the constructor's body, so the hub is added before the
    // providers are bound. Adding it must therefore not depend on them; work that does has to wait
    // for a later call or Tick.
    Hub& hub = CreateObject("Services").Add<Hub>();
};

TEST_F(AnalyticsTest, TheSdkHasConsentOnlyWhenItWasGranted) {
    // Starts from full consent, so the refusal seen below must have been written by the hub and is
    // not just a default.
    sdk.consent = AnalyticsConsent::All(true);
    Tick();
    EXPECT_FALSE(sdk.consent.analyticsStorage || sdk.consent.adUserData);

    // A stored answer is picked up by a new hub at its start, hence the replacement.
    DestroyImmediate(hub.Owner());
    ConsentAnswer::Store(true);
    CreateObject("Services").Add<Hub>();
    Tick();
    EXPECT_TRUE(sdk.consent.analyticsStorage && sdk.consent.adUserData);
}

TEST_F(AnalyticsTest, RevenueIsSavedUpToACentAndUnreadableSavingsCountAsNothing) {
    const auto impression = [&] {
        // The amount is in millionths: 4000 stands for 0.004.
        hub.PaidAdAnalytics("OPEN_AD", {"adapter", "unit"}, {4000, "EUR", "Estimated"});
    };
    // Nothing at all, a decimal comma, a value that is not a number and one too large for a
    // double. Had any part of these been added, the result would differ from 0.004.
    for (const char* junk : {"", "0,5", "nan", "1e999"}) {
        Hub::setAdValue("OPEN_AD", junk);
        impression();
        EXPECT_EQ(Prefs::GetString("tROASOPEN_AD"), "0.004") << junk;
    }
    // The last pass of the loop left 0.004, so this makes 0.008, still under a cent and therefore
    // not sent. The next one reaches 0.012, which is sent whole and sets the savings back to 0.
    impression();
    EXPECT_EQ(Hub::getAdValue("OPEN_AD"), "0.008");
    EXPECT_TRUE(sdk.events.empty());

    impression();
    ASSERT_EQ(sdk.events.size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<double>(sdk.events[0].second.at("value")), 0.012);
    // Attribution gets the single impression, not the sum that was saved up.
    EXPECT_DOUBLE_EQ(sdk.revenues.at(0).revenue, 0.004);
    EXPECT_EQ(Hub::getAdValue("OPEN_AD"), "0");
}

TEST_F(AnalyticsTest, RemoteValuesReachEveryEntryThatHoldsTheirNameUnlessTheyDoNotSuit) {
    // In turn: an empty name, which every entry would contain; a number where a switch is
    // expected; a text where a number is expected; a number beyond the range of int; and one that
    // is not a number.
    const RemoteValues unsuitable[] = {{{"", false}},
                                       {{"idle_ads", 0.0}},
                                       {{"interstitial_delay", "5"}},
                                       {{"interstitial_delay", 1e10}},
                                       {{"interstitial_delay", std::nan("")}}};
    int raised = 0;
    for (auto& entry : hub.remote_Data) entry.onFetched.Subscribe(hub, [&](const auto&) { ++raised; });
    for (const RemoteValues& values : unsuitable) {
        sdk.values = values;
        hub.FetchFireBase();
    }
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(Hub::IdleAdsEnabled());
    EXPECT_EQ(Hub::SecondsBetweenInterstitials(), 180);

    sdk.values = {{"_ad", true}, {"interstitial_delay", 12.9}};
    hub.FetchFireBase();
    // "_ad" is part of two entries' names and sets both switches, and the delay is the third. The
    // fraction of 12.9 is cut off, not rounded.
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(Hub::IdleAdsEnabled() && Hub::InterstitialOnLeavingGymMode());
    EXPECT_EQ(Hub::SecondsBetweenInterstitials(), 12);

    DestroyImmediate(hub.Owner());
    // Without a hub the built-in 180 applies again, not the 12 fetched before.
    EXPECT_EQ(Hub::SecondsBetweenInterstitials(), 180);
}

TEST_F(AnalyticsTest, OnlyAdEventsAreGatedAndAFailingSdkIsJustLogged) {
    hub.AdAnalysis(AdController::AdType::INTERSTITIAL_LIMITED);
    hub.AdAnalysis(AdController::BannerAdTypes::C_BANNER);
    // From here the rewarded event is dropped, while the game events that follow still pass. The
    // earlier C_BANNER left no event even with the gate open.
    hub.sendAnalytics = false;
    hub.AdAnalysis(AdController::AdType::REWARDED);
    GameAnalyticsManager::AttributeUpdate("Income", UnlockMethod::Rewarded);
    GameAnalyticsManager::ChalangesAnalytics(7, ChallangesStates::Chalange_Started);
    GameAnalyticsManager::SetCompaignParameter("a", "Once");
    // The key "a" has been used, so its second event is not sent.
    GameAnalyticsManager::SetCompaignParameter("a", "Twice");
    EXPECT_THAT(sdk.events, ElementsAre(Sent("ad_limited_interstitial"),
                                        Sent("AttributeUpdate", {{"AttributUpdate_Rewarded", "Income"}}),
                                        Sent("Chalanges", {{"Chalange_Started", "7"}}), Sent("Once")));
    sdk.throws = true;
    GameAnalyticsManager::LogEvent("Lost");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(AnalyticsTest, SessionMarksRunOnRealTimeAndSkipThoseSwitchedOff) {
    auto& session = CreateObject("Session").Add<OrvaneSessionAnalyticsManager>();
    session.for2minutes = false;
    // Game time stands still, so marks that relied on it would never come.
    Time::SetScale(0);
    RunFor(61.3f);
    EXPECT_TRUE(sdk.events.empty());
    // Brings the total to 181.8 seconds, just past the third minute. The second minute went by on
    // the way but is switched off.
    RunFor(120.5f);
    EXPECT_THAT(sdk.events, ElementsAre(Sent("Session_1_Minutes"), Sent("Session_3_Minutes")));
    EXPECT_THAT(sdk.sessions, ElementsAre("Session_1_Minutes", "Session_3_Minutes"));
    // About 48 minutes have now passed, yet the count stops at the last mark, 40.
    RunFor(45 * 60);
    EXPECT_EQ(session.currentMinutes, 40);
    EXPECT_EQ(sdk.events.size(), 11u);
}

TEST_F(AnalyticsTest, ComingBackOnlineRestoresTheTimeScaleThatWasFound) {
    const Ref<GameObject> panel = Instantiate(ConnectivityWatch()).Get<InternetCheckScript>()->timeoutMenu;
    Tick();
    // The scale of 0 matters most: a game that was already paused must stay paused, so going back
    // to a fixed 1 would be wrong.
    for (const float scale : {1.0f, 0.0f, 0.5f}) {
        Time::SetScale(scale);
        phone.online = false;
        // Eleven seconds are enough for the next check to come round, also when the scale is 0.
        RunFor(11);
        EXPECT_TRUE(panel->IsActive());
        EXPECT_EQ(Time::Scale(), 0);
        phone.online = true;
        RunFor(11);
        EXPECT_FALSE(panel->IsActive());
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(AnalyticsTest, ASecondCopyOfAServiceDestroysItself) {
    const Ref<AnalyticsManager> first = AnalyticsManager::Instance();
    EXPECT_EQ(first->Owner().name, "AnalyticsManager");
    const Ref<AnalyticsManager> second = CreateObject("Copy").Add<AnalyticsManager>();
    Tick();
    // The reference turns false once its component is destroyed, and the Tick gives the copy the
    // chance to do that.
    EXPECT_FALSE(second);
    EXPECT_EQ(&AnalyticsManager::Instance(), first.Get());
}

}  // namespace
}  // namespace brawn
