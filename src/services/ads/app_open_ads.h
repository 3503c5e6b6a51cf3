#pragma once

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/scene/event.h"
#include "services/generic_singleton_class.h"

namespace brawn {

class AppOpenAd;
enum class AppState;

/// Holds the ad that greets a returning player, and knows when it may show.
class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();
    /// Allows the show at a cold start.
    static bool& ConfigOpenApp;

    /// One is held, and is less than four hours old.
    bool IsAdAvailable() const;
    /// Asks each of the three ad units in turn, best paid first, and gives up after the last.
    void LoadAd() { LoadAOA(); }
    /// Loads one instead, if none is available.
    void ShowAdIfAvailable();

private:
    void LoadAOA();
    void OnLoaded(std::shared_ptr<AppOpenAd> loaded);
    void OnLoadFailed(const std::string& adUnit, const std::string& error);
    void ListenToAd();
    void ReplaceAd();

    std::shared_ptr<AppOpenAd> ad_;
    DateTime loadTime_;
    bool isShowingAd_ = false;
    /// From 1.
    int tierIndex_ = 1;
};

/// Starts the ad network's SDK, a moment after the scene so as not to hold up its first frames.
class AdmobInitlizationManager final : public GenericSingletonClass<AdmobInitlizationManager> {
public:
    static Event<>& admobSdkInitializationAddition;

    void InitializeGoogleMobileAds();
    void Start() override;

private:
    Routine InitializeSoon();
};

/// Loads the first app-open ad once the SDK has started, and asks for one at each return to the foreground.
class AppOpenAdLauncher final : public GenericSingletonClass<AppOpenAdLauncher> {
public:
    /// The first ad to load shows at once.
    bool showShowOpenAdOnOpen = true;

    void LoadAd();
    void OnAppStateChanged(AppState state);
    void Start() override;
};

}  // namespace brawn
