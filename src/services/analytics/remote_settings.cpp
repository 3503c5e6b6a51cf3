// The hub's remote configuration.

#include <climits>

#include "engine/scene/game_object.h"
#include "platform/platform.h"
#include "services/ads/ad_constants.h"
#include "services/analytics/guarded.h"
#include "services/analytics/orvane_analysis_manager.h"
#include "services/device_tiers/device_settings_manager.h"

namespace brawn {
namespace {

using Entry = OrvaneAnalysisManager::FirebaseRemoteData;
using Type = Entry::DataType;

// Each value is an index into both kDefaults and the hub's remote_Data, so the order here and
// there has to match. New entries for the hub go after these three.
enum Position { kIdleAds, kInterstitialDelay, kGymExitAd };

// A fetched name reaches every entry that contains it, so none of these may contain another.
// Until a fetch says otherwise, interstitials come at the breaks in play (leaving a station, after a bout,
// the tea break) and no closer than three minutes, the first three minutes after the start included; a player
// who has only stopped to look round is not shown one.
const Entry kDefaults[] = {
    {.name = "idle_ads", .type = Type::BOOLEAN, .DefaultValue_Boolean = false},
    {.name = "interstitial_delay", .type = Type::NUMBER, .DefaultValue_Number = 180},
    {.name = "gym_exit_ad", .type = Type::BOOLEAN, .DefaultValue_Boolean = true},
};

const Entry& Setting(Position position) {
    const auto& hub = OrvaneAnalysisManager::Instance;
    // With no hub, or a list too short to hold the position, the built-in default answers, so the
    // getters work before the hub exists.
    return hub && position < std::ssize(hub->remote_Data) ? hub->remote_Data[position] : kDefaults[position];
}

/// False, with the entry left as it was, for a value that is not of its type.
bool Take(Entry& entry, const RemoteValue& value) {
    if (const bool* on = std::get_if<bool>(&value)) {
        if (entry.type != Type::BOOLEAN) return false;
        entry.DefaultValue_Boolean = *on;
    } else if (const double* number = std::get_if<double>(&value)) {
        // The cast drops the fraction, so 180.7 becomes 180 and anything strictly between INT_MIN
        // - 1 and INT_MAX + 1 fits. Outside that the cast would be undefined; NaN fails both
        // comparisons and is refused too.
        const bool fits = *number > INT_MIN - 1.0 && *number < INT_MAX + 1.0;
        if (entry.type != Type::NUMBER || !fits) return false;
        entry.DefaultValue_Number = static_cast<int>(*number);
    } else {
        // Text suits both STRING and JSON entries. It is stored unparsed, so bad JSON is found
        // only by whoever reads the entry.
        if (entry.type != Type::STRING && entry.type != Type::JSON) return false;
        (entry.type == Type::JSON ? entry.DefaultValue_Json : entry.DefaultValue_String) =
            std::get<std::string>(value);
    }
    return true;
}

void LogDefaultsActive(std::string_view reason) {
    Log::Warning("{}",
                 AdConstants::Colorize(fmt::format("The local defaults are active: {}", reason), "red"));
}

}  // namespace

std::deque<Entry> OrvaneAnalysisManager::DefaultRemoteData() {
    // A copy, so that a fetch changes the hub's entries and leaves kDefaults as it was.
    return {std::begin(kDefaults), std::end(kDefaults)};
}

bool OrvaneAnalysisManager::IdleAdsEnabled() {
    return Setting(kIdleAds).DefaultValue_Boolean;
}

int OrvaneAnalysisManager::SecondsBetweenInterstitials() {
    return Setting(kInterstitialDelay).DefaultValue_Number;
}

bool OrvaneAnalysisManager::InterstitialOnLeavingGymMode() {
    return Setting(kGymExitAd).DefaultValue_Boolean;
}

void OrvaneAnalysisManager::SetupPluginRemoteData() {
    const auto* tiers = Owner().Get<DeviceSettingsManager>();
    // Without device tiers on the same object the list keeps its three entries, and fetched tier
    // settings find no entry to go to.
    if (!tiers || !tiers->_adsSettings) return;
    const auto append = [this](const char* name, const char* title, const std::string& json, auto onFetched) {
        remote_Data.push_back({.name = name, .type = Type::JSON, .DefaultValue_Json = json});
        // Subscribed on the entry inside the list, because that is the one OnRemoteDataFetched
        // raises.
        remote_Data.back().onFetched.Subscribe(*this, onFetched);
        Log::Info("Defaul {} Json Settings {}", title, json);
    };
    append("Device_Settings", "Device", DeviceSettingsJson::Write(tiers->_adsSettings->deviceSettings),
           &OrvaneAnalysisManager::OnFetchAdsSettings);
    append("LowEndDevices", "Low End", DeviceSettingsJson::Write(tiers->_adsSettings->lowEndDevices),
           &OrvaneAnalysisManager::OnFetchLowEndDevicesSettings);
}

void OrvaneAnalysisManager::FetchFireBase() {
    const auto done = [self = Ref<OrvaneAnalysisManager>{this}](RemoteConfig::TaskState state) {
        // The guard also covers what FetchComplete calls directly; the activation callback may run
        // later and needs its own.
        if (self) Guarded([&] { self->FetchComplete(state); });
    };
    Guarded([&] { Platform::GetRemoteConfig().Fetch(0, done); });
}

void OrvaneAnalysisManager::FetchComplete(RemoteConfig::TaskState fetchTask) {
    // The task's state is only logged. What happens next depends on the fetch status read below.
    switch (fetchTask) {
        case RemoteConfig::TaskState::Canceled: Log::Info("Fetch canceled."); break;
        case RemoteConfig::TaskState::Faulted: Log::Info("Fetch encountered an error."); break;
        case RemoteConfig::TaskState::Completed: Log::Info("Fetch completed successfully!"); break;
    }
    const RemoteConfig::FetchInfo info = Platform::GetRemoteConfig().Info();
    switch (info.status) {
        case RemoteConfig::FetchStatus::Success:
            // Until the activation is over the values are those of the fetch before.
            Platform::GetRemoteConfig().Activate(
                [self = Ref<OrvaneAnalysisManager>{this}, time = info.fetchTime] {
                    Log::Info("Remote data loaded and ready (last fetch time {}).", time.ToString());
                    if (!self) return;
                    if (!Guarded([&] { self->OnRemoteDataFetched(); }))
                        LogDefaultsActive("the values could not be read");
                    // Raised after a failed read as well, so that whoever waits for the settings
                    // goes on with what there is.
                    self->OnRemoteConfigInitialized.Raise();
                });
            break;
        case RemoteConfig::FetchStatus::Failure:
            LogDefaultsActive("the fetch failed");
            OnRemoteConfigInitialized.Raise();
            if (info.failureReason == RemoteConfig::FailureReason::Throttled)
                Log::Info("Fetch throttled until {}", info.throttledEndTime.ToString());
            if (info.failureReason == RemoteConfig::FailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
        case RemoteConfig::FetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
    }
}

void OrvaneAnalysisManager::OnRemoteDataFetched() {
    const RemoteValues values = Platform::GetRemoteConfig().AllValues();
    for (const auto& [name, value] : values) {
        // Every name contains the empty one.
        if (name.empty()) continue;
        for (Entry& entry : remote_Data) {
            // The entry's name has to contain the fetched one, not the other way round: "ad"
            // reaches both "idle_ads" and "gym_exit_ad", while "idle_ads_2" reaches neither.
            if (entry.name.find(name) == std::string::npos) continue;
            if (Take(entry, value)) {
                // The new value is already stored when listeners run. An entry reached by two
                // fetched names is raised twice, and the later value stays.
                entry.onFetched.Raise(entry);
            } else {
                Log::Warning("The remote value \"{}\" does not suit \"{}\" and is ignored", name, entry.name);
            }
        }
    }
    // Gets the full set, including values that no entry took, and comes after the loop so that the
    // getters already return the fetched settings.
    if (AdController::instance) AdController::instance->OnFirebaseCompleteFetching(values);
    AdConstants::DebugGreen("Custom values fetched");
}

void OrvaneAnalysisManager::OnFetchAdsSettings(const Entry& data) {
    auto* tiers = Owner().Get<DeviceSettingsManager>();
    // When the tiers are missing or ApplyFetchedSettings returns false, the success line is left
    // out; the text stays in the entry all the same.
    if (!tiers || !tiers->ApplyFetchedSettings(data.DefaultValue_Json)) return;
    AdConstants::DebugGreen("Android Ads Settings Fetched Sucessfully Data: " + data.DefaultValue_Json);
}

void OrvaneAnalysisManager::OnFetchLowEndDevicesSettings(const Entry& data) {
    AdConstants::DebugGreen("Low End Devices Ads Settings Fetched Sucessfully Data: " +
                            data.DefaultValue_Json);
}

}  // namespace brawn
