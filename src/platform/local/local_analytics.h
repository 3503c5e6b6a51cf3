#pragma once

#include "platform/analytics.h"
#include "platform/local/backstage.h"

namespace brawn {

/// Appends JSON lines to analytics.jsonl and attribution.jsonl in the data folder, and only with consent.
/// A full file replaces its ".old" twin, so the two never hold more than twice the cap.
class LocalAnalytics final : public Analytics, public Attribution {
public:
    static constexpr std::size_t kFileCap = 256 * 1024;

    explicit LocalAnalytics(Backstage& backstage) : backstage_(backstage) {}

    /// Hears every analytics event that was recorded, as its JSON line.
    std::function<void(const std::string& line)> onRecorded;

    void SetConsent(const AnalyticsConsent& consent) override { consent_ = consent; }
    void CheckAndFixDependencies(std::function<void(bool available)> done) override;
    /// Crashes are left to the system's own reporter.
    void SetCrashReportsEnabled(bool) override {}
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {}) override;

    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    bool Append(const char* fileName, const std::string& line);

    Backstage& backstage_;
    AnalyticsConsent consent_;
    bool warned_ = false;
};

}  // namespace brawn
