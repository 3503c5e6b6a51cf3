#pragma once

#include <deque>
#include <string>

#include "platform/remote_config.h"
#include "services/ads/ad_controller.h"

namespace brawn {

struct AdValue;
struct ImpressionData;
struct ResponseInfo;

/// The analytics hub: starts the SDK with the player's consent, reports ads and their revenue, and holds the
/// remote configuration. The first one wins.
class OrvaneAnalysisManager final : public Component {
public:
    /// One remote setting. The field of its type holds the default until a fetch replaces it.
    struct FirebaseRemoteData {
        enum class DataType { NUMBER, STRING, BOOLEAN, JSON };

        std::string name;
        DataType type = DataType::NUMBER;
        int DefaultValue_Number = 0;
        std::string DefaultValue_String{};
        bool DefaultValue_Boolean = false;
        std::string DefaultValue_Json{};
        Event<const FirebaseRemoteData&> onFetched{};
    };

    static inline Ref<OrvaneAnalysisManager> Instance;
    /// `Instance`, with a logged error if there is none.
    static OrvaneAnalysisManager* instance();

    // The remote settings; without a hub, their defaults.

    static bool IdleAdsEnabled();
    static int SecondsBetweenInterstitials();
    static bool InterstitialOnLeavingGymMode();

    /// The three above, in that order; then, from the first tick, the device tiers' two.
    std::deque<FirebaseRemoteData> remote_Data = DefaultRemoteData();
    /// The SDK's start is over, however it went.
    Event<> OnFirebaseInitialized;
    /// A fetch has succeeded or failed.
    Event<> OnRemoteConfigInitialized;
    /// Gates every ad event and revenue report.
    bool sendAnalytics = true;

    void AdAnalysis(AdController::AdType adType);
    void AdAnalysis(AdController::BannerAdTypes adType);
    void AdAnalysis(const std::string& adType);
    /// The ad network's revenue for the format `adString`. It is saved up until it comes to a cent.
    void PaidAdAnalytics(const std::string& adString, const ResponseInfo& info, const AdValue& adValue);
    /// The mediation SDK's revenue.
    void PaidAdAnalytics(const ImpressionData& impressionData);
    /// A format's unreported revenue, as decimal text.
    static std::string getAdValue(const std::string& str);
    static void setAdValue(const std::string& str, const std::string& val);

    void FetchFireBase();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    static std::deque<FirebaseRemoteData> DefaultRemoteData();

    void StartSdk();
    void SetupPluginRemoteData();
    void FetchComplete(RemoteConfig::TaskState fetchTask);
    void OnRemoteDataFetched();
    void OnFetchAdsSettings(const FirebaseRemoteData& data);
    void OnFetchLowEndDevicesSettings(const FirebaseRemoteData& data);
};

}  // namespace brawn
