#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "services/device_tiers/device_settings.h"

namespace brawn {

/// Holds the tiers and the list of weak models.
class AdsSettings final : public Component {
public:
    DeviceSettings deviceSettings;
    LowEndDevices lowEndDevices;

    /// Logs the text, too.
    static std::string SaveJson(const DeviceSettings& settings);
};

/// The settings that the game ships with, from assets/config.
Template DefaultAdsSettings();

/// Gives weak phones fewer ads: finds the device's tier and writes its profile into `AdConstants`.
class DeviceSettingsManager final : public Component {
public:
    Template adsSettings = DefaultAdsSettings();
    /// The copy in use, from `ApplyDeviceSettings` on.
    Ref<AdsSettings> _adsSettings;
    /// Takes the place of the template's settings, unless empty.
    std::string deviceSettingsJson;
    /// The last entry that named the device's version.
    std::optional<AndroidDevice> currentAndroidDevice;
    LowEndDevices lowendDevices;

    /// A text that does not read leaves every flag as it is. Settings fetched in an earlier run come before
    /// both the scene's text and the template.
    void ApplyDeviceSettings();
    /// Settings fetched from afar: they take the place of those in use at once, and are kept for the next
    /// start. False, with nothing changed, for a text that does not read.
    bool ApplyFetchedSettings(std::string_view json);

    // These do nothing before `ApplyDeviceSettings`.

    /// Gives the low-end profile to a device whose model is in the list.
    void ApplyDeviceModelSettings(std::string_view json);
    void ApplyLowMemorySettings();
    /// Takes on the settings of the text, all but the profile for all devices, without applying them.
    void GetJsonText(std::string_view json);

    static std::string SaveJson(const DeviceSettings& settings) { return AdsSettings::SaveJson(settings); }
    /// As the operating system writes it; empty for `Any`.
    static std::string GetAndroidOSName(const AndroidDevice& androidDevice);
    /// In lower case; empty for `Any`.
    static std::string GetIOSOSName(const IOSDevice& iosDevice);

private:
    void CheckDevice();
    /// True if the device falls short of any of the thresholds.
    bool CheckHardware(const DeviceHardwareSettings& hardware, std::string_view name);
    void SetAdsControl(const DeviceLowMemorySettings& lowmemorySettings);
    void ApplyAllAdsSettings();
    void ShowReadOnlyProperties() const;

    bool LowMemoryAdsSettings_ = false;
};

}  // namespace brawn
