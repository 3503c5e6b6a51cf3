/*
 * Turns the device settings and the list of weak models into JSON text and back. Each record has a
 * `Fields` overload that hands its keys and members to a visitor, and `ReadInto` and `ToJson`
 * choose by type, at compile time, how to treat a value and recurse through those overloads.
 * `Parse` turns a failure of the library or of the checks here into an empty optional.
 */
#include "services/device_tiers/device_settings.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace brawn {
namespace {

using Json = nlohmann::ordered_json;

// A name's position is its enumerator's value, so these lists must keep the order and length of
// the enums: `Android_6_0` is 3 and stands at index 3.
constexpr auto NamesOf(DeviceType) {
    return std::array{"Android", "Ios"};
}
constexpr auto NamesOf(AndroidOS) {
    return std::array{"Any",         "Android_5_0", "Android_5_1", "Android_6_0",
                      "Android_7_0", "Android_7_1", "Android_8_0", "Android_8_1",
                      "Android_9_0", "Android_10",  "Android_11",  "Android_12"};
}
constexpr auto NamesOf(IOSOS) {
    return std::array{"Any", "IOS_11", "IOS_12", "IOS_13", "IOS_14", "IOS_15", "IOS_16"};
}

// Each record lists its fields once, for reading and for writing.

void Fields(DeviceLowMemorySettings& record, auto&& field) {
    field("lowEndDevice", record.lowEndDevice);
    field("limitAds", record.limitAds);
}

// The keys are part of the stored text, uneven capitals included. After renaming one, older texts
// lose that number or switch to its default, or fail to read if it names a record.
void Fields(DeviceHardwareSettings& record, auto&& field) {
    field("threshold_SystemMemory", record.threshold_SystemMemory);
    field("onLowMemorySettings", record.onLowMemorySettings);
    field("threshold_GraphicsMemory", record.threshold_GraphicsMemory);
    field("onlowGraphicsMemorySettings", record.onlowGraphicsMemorySettings);
    field("threshold_BatteryLevel", record.threshold_BatteryLevel);
    field("onLowBatterySettings", record.onLowBatterySettings);
}

template <class OS>
void Fields(DeviceEntry<OS>& record, auto&& field) {
    field("os", record.os);
    field("deviceHardware", record.deviceHardware);
    // The text holds this threshold twice, and the outer one counts.
    field("threshold_BatteryLevel", record.deviceHardware.threshold_BatteryLevel);
}

void Fields(AdsControl& record, auto&& field) {
    field("AdDelay", record.AdDelay);
    field("firstAppOpenAdSession", record.firstAppOpenAdSession);
    field("showAppOpenAfterEveryAd", record.showAppOpenAfterEveryAd);
    field("banner", record.banner);
    field("adaptiveBanner", record.adaptiveBanner);
    field("native", record.native);
    field("staticAd", record.staticAd);
    field("interstitialAd", record.interstitialAd);
    field("RewardedAd", record.RewardedAd);
    field("RewardedInterstitialAd", record.RewardedInterstitialAd);
    field("ApplovinAppOpenAd", record.ApplovinAppOpenAd);
    field("AdmobAppOpenAd", record.AdmobAppOpenAd);
}

void Fields(DeviceSettings& record, auto&& field) {
    field("platform", record.platform);
    field("androidSettings", record.androidSettings);
    field("iosSettings", record.iosSettings);
    field("allDevicesSettings", record.allDevicesSettings);
    field("lowEndDeviceSettings", record.lowEndDeviceSettings);
    field("limitadsettings", record.limitadsettings);
    field("lowMemorySettings", record.lowMemorySettings);
}

void Fields(LowEndDevices& record, auto&& field) {
    field("Devices", record.Devices);
}

// Plain values may be left out of the text. Enums are not plain, so an entry without its `os`
// fails to read.
template <class T>
constexpr bool kIsPlain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

void Require(bool holds) {
    if (!holds) throw std::invalid_argument("not device settings");
}

/// By name or by number.
template <class Enum>
Enum ReadEnum(const Json& json) {
    int value = 0;
    for (const char* name : NamesOf(Enum{})) {
        // Version 6.0 may be written as "Android_6_0", 3 or "3"; all three give `Android_6_0`.
        if (json == name || json == value || json == std::to_string(value)) return static_cast<Enum>(value);
        ++value;
    }
    throw std::invalid_argument("unknown name");
}

template <class T>
void ReadInto(T& value, const Json& json) {
    if constexpr (std::is_same_v<T, int>) {
        // The comparison refuses what an int cannot hold: 3000000000 comes back from the
        // conversion as another number. A fraction such as 20.5 already fails the first test.
        Require(json.is_number_integer() && json == json.get<int>());
        value = json.get<int>();
    } else if constexpr (kIsPlain<T>) {
        value = json.get<T>();
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(json);
    } else if constexpr (kIsList<T>) {
        // The library would also iterate over a lone string, as if it were a list of one, so the
        // type is checked first.
        Require(json.is_array());
        for (const Json& element : json) ReadInto(value.emplace_back(), element);
    } else {
        Require(json.is_object());
        Fields(value, [&]<class Field>(const char* key, Field& field) {
            // For a record, list or enum that is absent, `at` throws, and that fails the whole
            // text.
            if (!kIsPlain<Field> || json.contains(key)) ReadInto(field, json.at(key));
        });
        // Only an OS entry has this member. Its outer threshold is read after the inner one and
        // replaces it: inner 35 and outer 15 give 15. With no outer one the inner 35 is dropped
        // too, and the default of 20 returns.
        if constexpr (requires { value.deviceHardware; }) {
            if (!json.contains("threshold_BatteryLevel"))
                value.deviceHardware.threshold_BatteryLevel = DeviceHardwareSettings{}.threshold_BatteryLevel;
        }
    }
}

// Takes a copy because `Fields` wants a record that it may change, while the callers hold const
// ones.
template <class T>
Json ToJson(T value) {
    if constexpr (kIsPlain<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        // `at` throws for a value beyond the list of names instead of reading past its end.
        return NamesOf(value).at(static_cast<std::size_t>(value));
    } else if constexpr (kIsList<T>) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(ToJson(element));
        return list;
    } else {
        Json record;
        Fields(value, [&](const char* key, const auto& field) { record[key] = ToJson(field); });
        return record;
    }
}

template <class Record>
std::optional<Record> Parse(std::string_view text) {
    // A record that was half filled when the error came is dropped with the exception, so callers
    // never see a partial result.
    try {
        Record record;
        ReadInto(record, Json::parse(text));
        return record;
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<DeviceSettings> DeviceSettingsJson::Read(std::string_view text) {
    return Parse<DeviceSettings>(text);
}

std::string DeviceSettingsJson::Write(const DeviceSettings& settings) {
    return ToJson(settings).dump();
}

std::optional<LowEndDevices> DeviceSettingsJson::ReadLowEndDevices(std::string_view text) {
    return Parse<LowEndDevices>(text);
}

std::string DeviceSettingsJson::Write(const LowEndDevices& models) {
    return ToJson(models).dump();
}

}  // namespace brawn
