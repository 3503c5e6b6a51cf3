/*
 * Decides which kinds of ad a device gets and writes the answer into the flags of `AdConstants`.
 * `ApplyDeviceSettings` comes first: it creates the settings object, picks the text in force and
 * checks the device against the thresholds. A device that falls short gets a weaker profile
 * through `SetAdsControl`; otherwise the general one applies. Later calls, for a listed model or
 * for low memory, lay another profile over that result. Fetched settings are stored and then take
 * the same path from the start.
 */
#include "services/device_tiers/device_settings_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ads/ad_constants.h"
#include "services/ads/ad_controller.h"

namespace brawn {
namespace {

constexpr const char* kTiersAsset = "config/device_tiers.json";
constexpr const char* kModelsAsset = "config/low_end_devices.json";
/// The text of the last settings fetched from afar.
constexpr const char* kFetchedKey = "Device_Settings";

// A shipped asset that does not read raises an error, whereas a fetched text that does not read is
// passed over with a warning.
template <class Read>
auto ReadAsset(const char* name, Read read) {
    const auto record = read(Assets::Read(name));
    if (!record) throw AssetError(name, "does not read as device settings");
    return *record;
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because `tolower` is undefined for negative values,
    // which a plain char can hold.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

bool Contains(std::string_view text, std::string_view part) {
    // An empty part would be found in every text. Refusing it keeps the nameless `Any` entry from
    // matching each Android version, and a blank line in the model list from matching each phone.
    return !part.empty() && text.find(part) != std::string_view::npos;
}

void Announce(std::string_view what) {
    Log::Info("========== {} =============", what);
}

/// Every flag of the profile, so that what the log names is what the phone gets.
void ApplyProfile(const AdsControl& profile) {
    // Each call overwrites the same values, so the last profile applied wins outright and nothing
    // is merged.
    AdConstants::showBannerAd = profile.banner;
    AdConstants::showAdaptiveBannerAd = profile.adaptiveBanner;
    AdConstants::showNativeBannerAd = profile.native;
    AdConstants::showStaticAd = profile.staticAd;
    AdConstants::showInterstitialAd = profile.interstitialAd;
    AdConstants::showRewardedAd = profile.RewardedAd;
    AdConstants::showRewardedInterstitialAd = profile.RewardedInterstitialAd;
    AdConstants::showApplovinAppOpen = profile.ApplovinAppOpenAd;
    AdConstants::showAdmobAppOpen = profile.AdmobAppOpenAd;
    AdConstants::adDelay = profile.AdDelay;
}

void ApplyWeakProfile(std::string_view name, const AdsControl& profile) {
    Announce(fmt::format("Applying {} Settings", name));
    ApplyProfile(profile);
}

}  // namespace

std::string AdsSettings::SaveJson(const DeviceSettings& settings) {
    std::string text = DeviceSettingsJson::Write(settings);
    Log::Info("Json String: {}\n ============= Json Ends here ==============", text);
    return text;
}

Template DefaultAdsSettings() {
    return {"AdsSettings", [](GameObject& root) {
                AdsSettings& settings = root.Add<AdsSettings>();
                settings.deviceSettings = ReadAsset(kTiersAsset, DeviceSettingsJson::Read);
                settings.lowEndDevices = ReadAsset(kModelsAsset, DeviceSettingsJson::ReadLowEndDevices);
            }};
}

std::string DeviceSettingsManager::GetAndroidOSName(const AndroidDevice& androidDevice) {
    constexpr std::array kVersions{"5.0", "5.1", "6.0", "7.0", "7.1", "8.0", "8.1", "9.0", "10", "11", "12"};
    // `Any` is 0, so the subtraction wraps round to the largest size, fails the range test and
    // yields an empty name. `Android_7_1` is 5, which gives index 4 and "Android OS 7.1".
    const auto index = static_cast<std::size_t>(androidDevice.os) - 1;
    return index < kVersions.size() ? fmt::format("Android OS {}", kVersions[index]) : "";
}

std::string DeviceSettingsManager::GetIOSOSName(const IOSDevice& iosDevice) {
    if (iosDevice.os == IOSOS::Any) return "";
    const std::string operatingSystem = Platform::GetDevice().Info().operatingSystem;
    // The family name comes from the running device, not from the entry: the same entry is "ipados
    // 14" on a tablet and "ios 14" elsewhere.
    const bool isTablet = Contains(operatingSystem, "iPadOS");
    if (iosDevice.os == IOSOS::IOS_15) Log::Info("Device Checking : {} with ipados", Lower(operatingSystem));
    // Relies on the enumerators rising by one per version: `IOS_14` is 4 and `IOS_11` is 1, so 11
    // + 4 - 1 = 14.
    const int version = 11 + static_cast<int>(iosDevice.os) - static_cast<int>(IOSOS::IOS_11);
    return fmt::format("{} {}", isTablet ? "ipados" : "ios", version);
}

void DeviceSettingsManager::ApplyDeviceSettings() {
    // `ApplyFetchedSettings` runs this method again, so the settings object of an earlier call
    // goes before a new one is made.
    DestroyOwner(_adsSettings);
    _adsSettings = Owner().AddChild(adsSettings).Get<AdsSettings>();
    if (std::string fetched = Prefs::GetString(kFetchedKey); !fetched.empty()) {
        // Tested before it takes over, so that a kept text that does not read cannot displace the
        // scene's text or the template.
        if (DeviceSettingsJson::Read(fetched)) {
            deviceSettingsJson = std::move(fetched);
        } else {
            Log::Warning("The device settings kept from the last fetch do not read and are passed over");
        }
    }
    if (deviceSettingsJson.empty())
        deviceSettingsJson = DeviceSettingsJson::Write(_adsSettings->deviceSettings);

    // The scene's own text has not been tested up to here, so this read can still fail.
    const std::optional<DeviceSettings> settings = DeviceSettingsJson::Read(deviceSettingsJson);
    if (!settings) return Log::Warning("The device settings do not read; every kind of ad stays on");
    _adsSettings->deviceSettings = *settings;
    CheckDevice();
}

bool DeviceSettingsManager::ApplyFetchedSettings(std::string_view json) {
    if (!DeviceSettingsJson::Read(json)) {
        Log::Warning("The fetched device settings do not read; the ones in use stay");
        return false;
    }
    deviceSettingsJson = json;
    // Must be stored before `ApplyDeviceSettings`, which prefers the stored text to
    // `deviceSettingsJson`: an older stored one would win over this one.
    Prefs::SetString(kFetchedKey, json);
    // The checks only ever raise `isLowEndDevice` and `limitAds`, so a verdict left from the old
    // settings would outlast the new ones. Hence this comes before they run.
    AdConstants::ForgetDeviceTier();
    ApplyDeviceSettings();
    // Told last, when the new flags are in place. There may be no controller yet.
    if (AdController::instance) AdController::instance->OnDeviceTierChanged();
    return true;
}

void DeviceSettingsManager::CheckDevice() {
    DeviceSettings& settings = _adsSettings->deviceSettings;
    settings.platform = DeviceType::Android;

    const std::string operatingSystem = Platform::GetDevice().Info().operatingSystem;
    bool isMatched = false;
    for (const AndroidDevice& entry : settings.androidSettings) {
        const std::string name = GetAndroidOSName(entry);
        // The name only has to occur somewhere in the system's text, so "Android OS 10" matches
        // "Android OS 10 / API-29". Several entries can match: each is checked, and the last is
        // remembered.
        if (!Contains(operatingSystem, name)) continue;
        Announce(name + " Detected");
        currentAndroidDevice = entry;
        // Becomes true only if the device falls short, not merely because its version was named.
        isMatched |= CheckHardware(entry.deviceHardware, name);
    }
    // A phone that passed its version's thresholds is still held to the `Any` entries: with 3000
    // MB it clears 2048 in its own entry but falls short of 4096 here.
    for (const AndroidDevice& entry : settings.androidSettings) {
        if (!isMatched && entry.os == AndroidOS::Any) CheckHardware(entry.deviceHardware, "Any");
    }

    // A phone that fell short of a threshold keeps the profile that it was given for it.
    if (!AdConstants::isLowEndDevice && !AdConstants::limitAds) ApplyAllAdsSettings();
    ShowReadOnlyProperties();
}

bool DeviceSettingsManager::CheckHardware(const DeviceHardwareSettings& hardware, std::string_view name) {
    const DeviceInfo device = Platform::GetDevice().Info();
    bool fallsShort = false;
    // Falling short counts even if the outcome sets neither switch. The `Any` entries are then
    // skipped, yet the general profile can still apply.
    const auto check = [&](bool isLow, const char* part, const DeviceLowMemorySettings& outcome) {
        if (!isLow) return;
        Announce(fmt::format("{} Has low {} than threshold", name, part));
        SetAdsControl(outcome);
        fallsShort = true;
    };
    check(device.systemMemoryMb <= hardware.threshold_SystemMemory, "Ram", hardware.onLowMemorySettings);
    check(device.graphicsMemoryMb <= hardware.threshold_GraphicsMemory, "Graphics",
          hardware.onlowGraphicsMemorySettings);
    // The level is compared as a fraction, so a threshold of 20 becomes 0.2, and a battery at 0.15
    // falls short.
    check(device.batteryLevel <= static_cast<float>(hardware.threshold_BatteryLevel) / 100, "Battery",
          hardware.onLowBatterySettings);
    return fallsShort;
}

void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& lowmemorySettings) {
    const DeviceSettings& settings = _adsSettings->deviceSettings;
    // Verdicts add up over the checks: a later outcome with both switches off takes nothing back.
    AdConstants::isLowEndDevice |= lowmemorySettings.lowEndDevice;
    AdConstants::limitAds |= lowmemorySettings.limitAds;
    if (AdConstants::isLowEndDevice) ApplyWeakProfile("Low End", settings.lowEndDeviceSettings);
    // Comes second, so that a device with both verdicts ends with the limited-ads profile.
    if (AdConstants::limitAds) ApplyWeakProfile("limit Ads", settings.limitadsettings);
}

void DeviceSettingsManager::ApplyAllAdsSettings() {
    Log::Info("applying all settings");
    ApplyProfile(_adsSettings->deviceSettings.allDevicesSettings);
    Log::Info("applied all settings");
}

void DeviceSettingsManager::ShowReadOnlyProperties() const {
    const std::pair<const char*, bool> properties[] = {
        {"Is Low End", AdConstants::isLowEndDevice},
        {"Is Limit Ads", AdConstants::limitAds},
        {"Is Low Memory Ads", LowMemoryAdsSettings_},
        {"Show Banner Ads", AdConstants::showBannerAd},
        {"show Native Banner Ad", AdConstants::showNativeBannerAd},
        {"Show Static Ad", AdConstants::showStaticAd},
        {"Show Interstitial Ad", AdConstants::showInterstitialAd},
        {"Show Rewarded Ad", AdConstants::showRewardedAd},
        {"Show Rewarded Interstitial Ad", AdConstants::showRewardedInterstitialAd},
        {"Show App Open Ad", AdConstants::TierAllowsAppOpenAds()},
    };
    std::string lines;
    for (const auto& [name, value] : properties) lines += fmt::format("{}: {}\n", name, value);
    Log::Info(
        "<================ Current Ads Settings ================>\n{}<================ End ================>",
        lines);
}

void DeviceSettingsManager::ApplyDeviceModelSettings(std::string_view json) {
    const std::optional<LowEndDevices> models = DeviceSettingsJson::ReadLowEndDevices(json);
    if (!_adsSettings || !models) return;
    lowendDevices = *models;

    const std::string model = Platform::GetDevice().Info().model;
    Announce(fmt::format("Current Device: {}{}", model, json));
    // Case is ignored and a part is enough: a listed "abc-1" matches the model "ABC-12", so short
    // entries catch whole families.
    const auto isThisModel = [&](const std::string& listed) { return Contains(Lower(model), Lower(listed)); };
    if (std::ranges::none_of(lowendDevices.Devices, isThisModel)) return;
    Announce(model + " Falls in low End Devices");
    // `limitAds` stays false here, but if an earlier check raised it, the limited-ads profile
    // still has the last word.
    SetAdsControl({.lowEndDevice = true});
}

void DeviceSettingsManager::ApplyLowMemorySettings() {
    if (!_adsSettings) return;
    // Only the log reads this flag. The tier verdicts stay untouched, so a later
    // `ApplyDeviceSettings` replaces this profile.
    LowMemoryAdsSettings_ = true;
    ApplyWeakProfile("Low Memory Ads", _adsSettings->deviceSettings.lowMemorySettings);
}

void DeviceSettingsManager::GetJsonText(std::string_view json) {
    std::optional<DeviceSettings> settings = DeviceSettingsJson::Read(json);
    if (!_adsSettings || !settings) return;
    // Carried over before the assignment below, which would otherwise overwrite the general
    // profile in use.
    settings->allDevicesSettings = _adsSettings->deviceSettings.allDevicesSettings;
    _adsSettings->deviceSettings = *settings;
    // `front` on an empty list is undefined, and a text may well have no Android entries.
    if (!settings->androidSettings.empty())
        Log::Info("Device settings are: {}", GetAndroidOSName(settings->androidSettings.front()));
}

}  // namespace brawn
