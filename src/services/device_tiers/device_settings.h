#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brawn {

enum class DeviceType { Android, Ios };
enum class AndroidOS {
    Any,
    Android_5_0,
    Android_5_1,
    Android_6_0,
    Android_7_0,
    Android_7_1,
    Android_8_0,
    Android_8_1,
    Android_9_0,
    Android_10,
    Android_11,
    Android_12,
};
enum class IOSOS { Any, IOS_11, IOS_12, IOS_13, IOS_14, IOS_15, IOS_16 };

/// What falling short of a threshold makes of a device.
struct DeviceLowMemorySettings {
    bool lowEndDevice = false;
    bool limitAds = false;
};

/// A device at or below a threshold falls short. Memory is in megabytes, the battery in percent.
struct DeviceHardwareSettings {
    int threshold_SystemMemory = 2048;
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 512;
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 20;
    DeviceLowMemorySettings onLowBatterySettings;
};

/// The thresholds for one version of an operating system.
template <class OS>
struct DeviceEntry {
    OS os = OS::Any;
    DeviceHardwareSettings deviceHardware;
};
using AndroidDevice = DeviceEntry<AndroidOS>;
using IOSDevice = DeviceEntry<IOSOS>;

/// Which ads a tier of devices gets.
struct AdsControl {
    /// Seconds between interstitials.
    int AdDelay = 0;
    int firstAppOpenAdSession = 0;
    bool showAppOpenAfterEveryAd = false;
    bool banner = false;
    bool adaptiveBanner = false;
    bool native = false;
    bool staticAd = false;
    bool interstitialAd = false;
    bool RewardedAd = false;
    bool RewardedInterstitialAd = false;
    bool ApplovinAppOpenAd = false;
    bool AdmobAppOpenAd = false;
};

struct DeviceSettings {
    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;
};

/// Models that are weak whatever their memory says.
struct LowEndDevices {
    std::vector<std::string> Devices;
};

/// The text form of the settings, in the assets and in the remote configuration.
namespace DeviceSettingsJson {

/// None if the text is no JSON, lacks a record, holds a value of the wrong type, or names an unknown
/// platform or version. A number or a switch that is left out keeps its default.
std::optional<DeviceSettings> Read(std::string_view text);
std::string Write(const DeviceSettings& settings);

std::optional<LowEndDevices> ReadLowEndDevices(std::string_view text);
std::string Write(const LowEndDevices& models);

}  // namespace DeviceSettingsJson
}  // namespace brawn
