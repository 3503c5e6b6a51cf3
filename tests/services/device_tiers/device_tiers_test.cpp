/*
 * Checks how a phone's hardware is matched to a profile of ad settings, and how settings fetched
 * later take over. Tiers builds a configuration and writes it as JSON, the manager reads and
 * applies it, and the outcome is read from the static AdConstants. Each profile has its own ad
 * delay, so that one number tells which was chosen. AdsTest supplies the device whose memory,
 * graphics and battery the cases set.
 */
#include "engine/prefs/prefs.h"
#include "services/ads/ads_test.h"
#include "services/device_tiers/device_settings_manager.h"

namespace brawn {
namespace {

// The four must differ, since the delay is how a test recognizes the profile. The first is the
// value that remains when nothing was applied.
constexpr int kUntouchedDelay = 10, kUsualDelay = 50, kLowEndDelay = 70, kLimitedDelay = 90;

class DeviceTiersTest : public AdsTest {
protected:
    /// Anywhere, low memory or battery is the worst tier. On version 9, low graphics is only low-end.
    static std::string Tiers() {
        // Both flags together lead to the limited profile; the low-end flag alone leads to the
        // low-end one.
        const DeviceLowMemorySettings worst{.lowEndDevice = true, .limitAds = true};
        DeviceSettings tiers;
        tiers.androidSettings.resize(2);
        tiers.androidSettings[0].deviceHardware.onLowMemorySettings = worst;
        tiers.androidSettings[0].deviceHardware.onLowBatterySettings = worst;
        tiers.androidSettings[1].os = AndroidOS::Android_9_0;
        // With a threshold of 0, a phone on this version passes this entry's memory check,
        // whatever its memory.
        tiers.androidSettings[1].deviceHardware.threshold_SystemMemory = 0;
        tiers.androidSettings[1].deviceHardware.onlowGraphicsMemorySettings.lowEndDevice = true;
        tiers.allDevicesSettings.AdDelay = kUsualDelay;
        tiers.lowEndDeviceSettings.AdDelay = kLowEndDelay;
        tiers.limitadsettings.AdDelay = kLimitedDelay;
        return DeviceSettingsJson::Write(tiers);
    }
    int DelayAfterApplying(const std::string& json) {
        // Each call begins with a rebooted engine, so several cases can run in one test.
        Reboot();
        Bind();
        auto& manager = CreateObject("Services").Add<DeviceSettingsManager>();
        manager.deviceSettingsJson = json;
        manager.ApplyDeviceSettings();
        return AdConstants::adDelay;
    }
};

TEST_F(DeviceTiersTest, TheHardwareChoosesTheProfile) {
    const struct {
        const char* what;
        DeviceInfo info;
        int delay;
    } cases[] = {
        {"strong", {"Android OS 12", "", 2049, 2048, 0.25f}, kUsualDelay},
        {"memory at the threshold", {"Android OS 12", "", 2048, 2048, 1}, kLimitedDelay},
        {"battery at the threshold", {"Android OS 12", "", 8192, 2048, 0.2f}, kLimitedDelay},
        {"its version's entry passes it", {"Android OS 9.0 / API-28", "", 1024, 2048, 1}, kLimitedDelay},
        {"its version's entry has the say", {"Android OS 9.0 / API-28", "", 1024, 256, 1}, kLowEndDelay},
    };
    for (const auto& [what, info, delay] : cases) {
        device.info = info;
        EXPECT_EQ(DelayAfterApplying(Tiers()), delay) << what;
    }
}

TEST_F(DeviceTiersTest, AWeakPhoneKeepsEveryFlagOfItsProfile) {
    // Everything but the banner is off for low-end phones.
    DeviceSettings tiers = *DeviceSettingsJson::Read(Tiers());
    tiers.lowEndDeviceSettings.banner = true;
    device.info = {"Android OS 9.0", "", 8192, 256, 1};
    EXPECT_EQ(DelayAfterApplying(DeviceSettingsJson::Write(tiers)), kLowEndDelay);
    EXPECT_FALSE(AdConstants::showAdaptiveBannerAd);
    EXPECT_FALSE(AdConstants::showAdmobAppOpen);
    EXPECT_FALSE(AdConstants::showInterstitialAd);
    EXPECT_FALSE(AdConstants::showRewardedAd);
    EXPECT_TRUE(AdConstants::showBannerAd);
    EXPECT_TRUE(AdConstants::isLowEndDevice);
    EXPECT_FALSE(AdConstants::limitAds);
}

TEST_F(DeviceTiersTest, FetchedSettingsReplaceTheTierInUseAndOutlastTheRun) {
    device.info = {"Android OS 12", "", 1024, 2048, 1};
    const auto start = [this]() -> DeviceSettingsManager& {
        // Forgets the tier without a reboot, so saved preferences survive as they would between
        // two runs.
        AdConstants::ForgetDeviceTier();
        auto& manager = CreateObject("Services").Add<DeviceSettingsManager>();
        manager.deviceSettingsJson = Tiers();
        manager.ApplyDeviceSettings();
        return manager;
    };
    DeviceSettingsManager& manager = start();
    ASSERT_EQ(AdConstants::adDelay, kLimitedDelay);
    DeviceSettings lenient = *DeviceSettingsJson::Read(Tiers());
    // The phone has 1024, so with a threshold of 512 it moves from the worst tier to the usual
    // one.
    lenient.androidSettings[0].deviceHardware.threshold_SystemMemory = 512;
    lenient.allDevicesSettings.banner = true;

    EXPECT_FALSE(manager.ApplyFetchedSettings("{"));
    EXPECT_EQ(AdConstants::adDelay, kLimitedDelay);
    EXPECT_TRUE(manager.ApplyFetchedSettings(DeviceSettingsJson::Write(lenient)));
    EXPECT_EQ(AdConstants::adDelay, kUsualDelay) << "a tier that was left is left whole";
    EXPECT_TRUE(AdConstants::showBannerAd);
    // The old tier had set both flags, so applying a better one has to clear them too.
    EXPECT_FALSE(AdConstants::limitAds || AdConstants::isLowEndDevice);

    // The manager is handed the strict built-in text again; a delay of 50 can only come from the
    // saved settings.
    start();
    EXPECT_EQ(AdConstants::adDelay, kUsualDelay) << "the next start begins with them";
    Prefs::SetString("Device_Settings", "{");
    start();
    EXPECT_EQ(AdConstants::adDelay, kLimitedDelay) << "damaged, they are passed over";
}

TEST_F(DeviceTiersTest, ATextThatDoesNotReadChangesNothing) {
    // Each pair spoils one spot: the syntax, a platform, a version, a required name, or a number
    // that is a word or too large for an int.
    const std::pair<std::string, std::string> damage[] = {
        {"{", "["},
        {"\"Android\"", "\"Toaster\""},
        {"Android_9_0", "Android_99"},
        {"limitadsettings", "other"},
        {"deviceHardware", "other"},
        {"\"AdDelay\":50", "\"AdDelay\":\"soon\""},
        {"\"AdDelay\":50", "\"AdDelay\":99999999999"},
    };
    for (const auto& [from, to] : damage) {
        std::string text = Tiers();
        // Replaces the first occurrence and throws if there is none, so the search texts must
        // match the writer's output, including its lack of spaces.
        text.replace(text.find(from), from.size(), to);
        // A single bad spot rejects the whole text; no part of it is applied.
        EXPECT_EQ(DelayAfterApplying(text), kUntouchedDelay) << to;
        EXPECT_TRUE(AdConstants::showRewardedAd);
    }
}

TEST_F(DeviceTiersTest, AsShippedAWeakPhoneLosesTheBannerButKeepsItsVideos) {
    device.info.systemMemoryMb = 1024;
    GameObject& services = CreateObject("Services");
    // No text is assigned here, so the manager works with the settings it comes with.
    services.Add<DeviceSettingsManager>();
    services.Add<AdController>();
    Ads::ShowBanner();
    EXPECT_EQ(sdk.bannerLoads, 0);
    EXPECT_TRUE(Ads::IsRewardedAvailable());
}

}  // namespace
}  // namespace brawn
