/*
 * Runs one coroutine from Start that waits from mark to mark in real time and, at each mark
 * switched on, sends a session event, records the minute and raises that mark's event. It needs
 * the analytics hub to exist shortly after Start; without one it ends before the first mark.
 */
#include "services/analytics/orvane_session_analytics_manager.h"

#include "platform/analytics.h"
#include "platform/platform.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/analytics/guarded.h"
#include "services/analytics/orvane_analysis_manager.h"

namespace brawn {
namespace {

using Session = OrvaneSessionAnalyticsManager;

struct Mark {
    int minutes;
    bool Session::*isReported;
    Event<>& reached;
};

// Must stay in rising order, since each wait is the difference from the mark before.
const Mark kMarks[] = {
    {1, &Session::for1minutes, Session::on1minuteMethod},
    {2, &Session::for2minutes, Session::on2minuteMethod},
    {3, &Session::for3minutes, Session::on3minuteMethod},
    {4, &Session::for4minutes, Session::on4minuteMethod},
    {5, &Session::for5minutes, Session::on5minuteMethod},
    {10, &Session::for10minutes, Session::on10minuteMethod},
    {15, &Session::for15minutes, Session::on15minuteMethod},
    {20, &Session::for20minutes, Session::on20minuteMethod},
    {25, &Session::for25minutes, Session::on25minuteMethod},
    {30, &Session::for30minutes, Session::on30minuteMethod},
    {35, &Session::for35minutes, Session::on35minuteMethod},
    {40, &Session::for40minutes, Session::on40minuteMethod},
};

constexpr float kWaitForHub = 0.5f;
constexpr float kWaitBeforeCounting = 1;

}  // namespace

void OrvaneSessionAnalyticsManager::SendAnalytics(const std::string& eventName) {
    const OrvaneAnalysisManager* hub = OrvaneAnalysisManager::instance();
    if (!hub || !hub->sendAnalytics) return;
    Guarded([&] { Platform::GetAttribution().SendEvent("SESSION", {{"SESSION", eventName}}); });
    GameAnalyticsManager::LogEvent(eventName);
}

Routine OrvaneSessionAnalyticsManager::CountSession() {
    co_await RealSeconds(kWaitForHub);
    currentMinutes = 0;
    if (!OrvaneAnalysisManager::Instance) co_return;
    co_await RealSeconds(kWaitBeforeCounting);
    int minutes = 0;
    for (const Mark& mark : kMarks) {
        // exchange returns the previous mark and stores this one: from 5 to 10 the wait is (10 -
        // 5) * 60 = 300 seconds.
        const float untilMark = float(mark.minutes - std::exchange(minutes, mark.minutes)) * 60;
        co_await RealSeconds(untilMark);
        // Tested after the wait, so a mark switched off still takes up its time and the later ones
        // are not early.
        if (!(this->*mark.isReported)) continue;
        SendAnalytics(fmt::format("Session_{}_Minutes", minutes));
        currentMinutes = minutes;
        mark.reached.Raise();
    }
}

}  // namespace brawn
