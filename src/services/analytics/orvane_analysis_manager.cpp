// The hub's life, its ad events and its revenue reports.

#include "services/analytics/orvane_analysis_manager.h"

#include <charconv>
#include <cmath>

#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "platform/ad_mediation.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "services/ads/ad_constants.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/analytics/guarded.h"
#include "services/startup/consent_answer.h"

namespace brawn {
namespace {

constexpr const char* kSavedRevenueKey = "tROAS";
constexpr const char* kImpressionEvent = "ad_impression";
constexpr double kMicrosPerUnit = 1e6;
// Compared with the saved total, not with a single impression, so many tiny payments still get
// reported together.
constexpr double kLeastReportedRevenue = 0.01;

// In the order of their enums. The last two kinds of banner have no event.
constexpr const char* kAdEvents[] = {
    "ad_static",    "ad_interstitial", "ad_rewarded",     "ad_rewarded_interstitial",
    "ad_no_reward", "ad_app_open",     "ad_app_open_max", "ad_limited_interstitial"};
constexpr const char* kBannerEvents[] = {"ad_banner", "ad_adaptive_banner", "ad_native"};

/// 0 for anything but a plain number, whatever the locale.
double ReadRevenue(const std::string& text) {
    // The whole text has to be read as a number: "12abc" stops early and gives 0. from_chars
    // leaves the 0 in place for empty or out-of-range text, and isfinite turns away "inf" and
    // "nan", which from_chars does accept.
    double value = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, value).ptr == end && std::isfinite(value) ? value : 0;
}

}  // namespace

OrvaneAnalysisManager* OrvaneAnalysisManager::instance() {
    if (!Instance) {
        Log::Error(
            "OrvaneAnalysisManager instance is null. Make sure the instance is initialized before "
            "accessing it.");
    }
    return Instance.Get();
}

void OrvaneAnalysisManager::Awake() {
    // Destroys the object that carries the duplicate, and with it the other components there; the
    // hub already in place keeps running.
    if (Instance) return Destroy(Owner());
    Instance = this;
}

void OrvaneAnalysisManager::Start() {
    // Keeps a duplicate from starting the SDK a second time or adding settings.
    if (Instance.Get() != this) return;
    StartSdk();
    SetupPluginRemoteData();
}

void OrvaneAnalysisManager::OnApplicationPause(bool paused) {
    Platform::GetAdMediation().OnApplicationPause(paused);
}

void OrvaneAnalysisManager::StartSdk() {
    // The answer may come after the hub is gone, so the callback holds a Ref and tests it instead
    // of capturing this.
    const auto checked = [self = Ref{Instance}](bool available) {
        if (!self) return;
        Guarded([&] {
            Platform::GetAnalytics().SetCrashReportsEnabled(true);
            if (!available) return Log::Warning("========== Analytics failed to start ==========");
            self->sendAnalytics = true;
            AdConstants::DebugGreen("========== Analytics started ==========");
        });
        // Outside the guard, so that listeners are told even when a call inside it threw.
        self->OnFirebaseInitialized.Raise();
    };
    const bool asked = Guarded([&] {
        Platform::GetAnalytics().SetConsent(AnalyticsConsent::All(ConsentAnswer::IsGranted()));
        Log::Info("Checking Dependencies");
        Platform::GetAnalytics().CheckAndFixDependencies(checked);
    });
    // If the request itself threw, no answer can be counted on, and listeners could wait for ever
    // without this.
    if (!asked) OnFirebaseInitialized.Raise();
}

void OrvaneAnalysisManager::AdAnalysis(AdController::AdType adType) {
    AdAnalysis(kAdEvents[static_cast<int>(adType)]);
}

void OrvaneAnalysisManager::AdAnalysis(AdController::BannerAdTypes adType) {
    const auto index = static_cast<std::size_t>(adType);
    // Unlike the overload above, this one checks the range: with three events in the table, a kind
    // at index 3 or later sends nothing.
    if (index < std::size(kBannerEvents)) AdAnalysis(kBannerEvents[index]);
}

void OrvaneAnalysisManager::AdAnalysis(const std::string& adType) {
    if (sendAnalytics) GameAnalyticsManager::LogEvent(adType);
}

void OrvaneAnalysisManager::PaidAdAnalytics(const std::string& adString, const ResponseInfo& info,
                                            const AdValue& adValue) {
    AdConstants::DebugGreen("-------- GP Paid Ad Evemt " + adString);
    if (!sendAnalytics) return;
    const double revenue = double(adValue.micros) / kMicrosPerUnit;
    // With "0.004" saved, 7000 micros make 0.007 and a total of about 0.011, which is over the
    // limit and is sent. With 2000 micros the total would be about 0.006, saved for the next time.
    const double total = revenue + ReadRevenue(getAdValue(adString));
    // Writes the shortest text that reads back as the same number, with a point in any locale,
    // which is the form ReadRevenue expects.
    if (total < kLeastReportedRevenue) return setAdValue(adString, fmt::format("{}", total));
    Guarded([&] {
        Platform::GetAnalytics().LogEvent(kImpressionEvent, {{"value", total},
                                                             {"currency", adValue.currencyCode},
                                                             {"precision", adValue.precision},
                                                             {"network", info.mediationAdapterClassName}});
        // Cleared as soon as the event is through and before attribution is called: a failure
        // there must not get the same amount reported twice. If LogEvent throws, this is skipped
        // and the earlier savings stay.
        setAdValue(adString, "0");
        Platform::GetAttribution().LogAdRevenue(
            {.monetizationNetwork = info.mediationAdapterClassName,
             .mediationNetwork = Platform::GetAdNetwork().Name(),
             .revenue = revenue,
             .currency = adValue.currencyCode,
             .extras = {{"ad_unit_name", info.adSourceInstanceName}, {"ad_format", adString}}});
    });
}

// Mediation revenue is passed on as it comes, with no division by a million and no saving up: each
// impression is reported at once, however small.
void OrvaneAnalysisManager::PaidAdAnalytics(const ImpressionData& impressionData) {
    const std::string currency = "USD";
    const std::string &unit = impressionData.adUnit, &format = impressionData.instanceName;
    AdConstants::DebugGreen(fmt::format("-------- IS Paid Ad Evemt {} {}", unit, format));
    if (!sendAnalytics) return;
    Guarded([&] {
        const std::string mediation = Platform::GetAdMediation().Name();
        Platform::GetAnalytics().LogEvent(kImpressionEvent, {{"ad_platform", mediation},
                                                             {"ad_source", impressionData.adNetwork},
                                                             {"ad_unit_name", unit},
                                                             {"ad_format", format},
                                                             {"currency", currency},
                                                             {"value", impressionData.revenue}});
        Platform::GetAttribution().LogAdRevenue({.monetizationNetwork = impressionData.adNetwork,
                                                 .mediationNetwork = mediation,
                                                 .revenue = impressionData.revenue,
                                                 .currency = currency,
                                                 .extras = {{"ad_unit_name", unit}, {"ad_format", format}}});
    });
}

std::string OrvaneAnalysisManager::getAdValue(const std::string& str) {
    // A format never saved reads as "0", so its first payment starts from nothing.
    return Prefs::GetString(kSavedRevenueKey + str, "0");
}

void OrvaneAnalysisManager::setAdValue(const std::string& str, const std::string& val) {
    Prefs::SetString(kSavedRevenueKey + str, val);
}

}  // namespace brawn
