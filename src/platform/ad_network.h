#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace brawn {

/// What one impression paid.
struct AdValue {
    /// In millionths of the currency's unit.
    std::int64_t micros = 0;
    std::string currencyCode;
    /// The name of its precision, such as "Estimated".
    std::string precision;
};

/// Who served an ad.
struct ResponseInfo {
    std::string mediationAdapterClassName;
    std::string adSourceInstanceName;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// A loaded full-screen ad for the moment the app comes to the front. It shows once.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    /// Answers with opened, impression recorded, paid and closed; or with failed to show. A handler may drop
    /// the ad.
    virtual void Show() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;

    // An ad has one listener, which need not be a scene object. Any of these may stay empty.
    std::function<void()> opened, impressionRecorded, closed;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void(const AdValue&)> paid;
};

/// A standard banner at the bottom of the screen. It shows as soon as it has loaded.
class BannerView {
public:
    virtual ~BannerView() = default;

    /// With the extra "collapsible" the player can open it out.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Hide() = 0;
    /// Harmless twice. No event follows it.
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;

    Event<> loaded, fullScreenContentOpened;
    Event<const std::string&> loadFailed;
    Event<const AdValue&> paid;
};

enum class AppState { Background, Foreground };

/// The ad network's own SDK: app-open ads and the collapsible banner. Its events always come on the game's
/// thread.
class AdNetwork {
public:
    /// The state of each adapter, by its name. None when the start failed.
    using InitializationStatus = std::optional<std::map<std::string, std::string>>;
    /// The ad, or null and the reason.
    using AppOpenCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;

    /// As attribution knows it.
    virtual std::string Name() const = 0;
    virtual void SetPauseAppInBackground(bool pause) = 0;
    virtual void SetTestDeviceIds(const std::vector<std::string>& ids) = 0;
    /// May be called again; every call is answered.
    virtual void Initialize(std::function<void(const InitializationStatus&)> done) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnit, const AdRequest& request, AppOpenCallback done) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnit) = 0;

    Event<AppState> appStateChanged;
};

}  // namespace brawn
