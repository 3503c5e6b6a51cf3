#pragma once

#include "engine/core/time.h"
#include "services/rewards/plugin_callback_manager.h"

namespace brawn {

/// Keeps a double tap from asking for two videos. A screen holds one as its `Counter`:
///
///     Counter.ShowAdFor(PluginCallbackManager::AutoClicker, this);
class AdGuard {
public:
    /// Of scaled time.
    static constexpr double kSeconds = 2;

    /// True while taps are to be ignored.
    explicit operator bool() const { return Time::Now() < until_; }
    void Set() { until_ = Time::Now() + kSeconds; }
    void ResetCounter() { until_ = 0; }

    /// Sets the guard, arms the kind and asks for the video. False, with nothing done, while it is set.
    bool ShowAdFor(PluginCallbackManager::Reward kind, Component* target = nullptr) {
        if (*this) return false;
        Set();
        PluginCallbackManager::ShowAdFor(kind, target);
        return true;
    }

private:
    double until_ = 0;
};

}  // namespace brawn
