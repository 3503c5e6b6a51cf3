#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace brawn {

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

/// True is granted.
struct AnalyticsConsent {
    bool adUserData = false;
    bool analyticsStorage = false;
    bool adPersonalization = false;
    bool adStorage = false;

    static AnalyticsConsent All(bool granted) { return {granted, granted, granted, granted}; }
};

/// The analytics and crash-reporting SDK. Until storage is granted, it and attribution drop what they are
/// given.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void SetConsent(const AnalyticsConsent& consent) = 0;
    virtual void CheckAndFixDependencies(std::function<void(bool available)> done) = 0;
    virtual void SetCrashReportsEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
};

struct AdRevenue {
    std::string monetizationNetwork;
    /// The `Name` of the ad network or of the mediation SDK.
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    std::map<std::string, std::string> extras;
};

/// The SDK that tells which campaign a player came from, and what they earned it.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace brawn
