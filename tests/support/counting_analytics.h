/*
 * Lets tests count logged events without keeping what the events say.
 */
#pragma once

#include "platform/analytics.h"

namespace brawn {

class CountingAnalytics final : public Analytics {
public:
    int events = 0;

    void SetConsent(const AnalyticsConsent&) override {}
    // The callback is never run, so nothing waiting for it goes on.
    void CheckAndFixDependencies(std::function<void(bool)>) override {}
    void SetCrashReportsEnabled(bool) override {}
    void LogEvent(const std::string&, const AnalyticsParameters&) override { ++events; }
};

}  // namespace brawn
