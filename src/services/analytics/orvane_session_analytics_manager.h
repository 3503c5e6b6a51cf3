#pragma once

#include <string>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace brawn {

/// Reports how long a session has lasted, at fixed minutes of real time. The newest one wins.
class OrvaneSessionAnalyticsManager final : public Component {
public:
    static inline Ref<OrvaneSessionAnalyticsManager> Instance;

    // Which marks are reported.
    bool for1minutes = true;
    bool for2minutes = true;
    bool for3minutes = true;
    bool for4minutes = true;
    bool for5minutes = true;
    bool for10minutes = true;
    bool for15minutes = true;
    bool for20minutes = true;
    bool for25minutes = true;
    bool for30minutes = true;
    bool for35minutes = true;
    bool for40minutes = true;

    // Raised at a mark that is reported.
    static inline Event<>& on1minuteMethod = PerRun<Event<>>();
    static inline Event<>& on2minuteMethod = PerRun<Event<>>();
    static inline Event<>& on3minuteMethod = PerRun<Event<>>();
    static inline Event<>& on4minuteMethod = PerRun<Event<>>();
    static inline Event<>& on5minuteMethod = PerRun<Event<>>();
    static inline Event<>& on10minuteMethod = PerRun<Event<>>();
    static inline Event<>& on15minuteMethod = PerRun<Event<>>();
    static inline Event<>& on20minuteMethod = PerRun<Event<>>();
    static inline Event<>& on25minuteMethod = PerRun<Event<>>();
    static inline Event<>& on30minuteMethod = PerRun<Event<>>();
    static inline Event<>& on35minuteMethod = PerRun<Event<>>();
    static inline Event<>& on40minuteMethod = PerRun<Event<>>();

    /// The last mark reported.
    int currentMinutes = 0;

    /// To attribution and to analytics, if the hub is sending.
    static void SendAnalytics(const std::string& eventName);

    void Awake() override { Instance = this; }
    void Start() override { StartCoroutine(CountSession()); }

private:
    Routine CountSession();
};

}  // namespace brawn
