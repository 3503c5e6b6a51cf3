#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/core/clock.h"

namespace brawn {

/// An object or a list arrives as its JSON text.
using RemoteValue = std::variant<bool, double, std::string>;
using RemoteValues = std::map<std::string, RemoteValue>;

/// Values that the publisher can change without a new build.
class RemoteConfig {
public:
    enum class TaskState { Completed, Canceled, Faulted };
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { None, Throttled, Error };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        FailureReason failureReason = FailureReason::None;
        DateTime fetchTime;
        DateTime throttledEndTime;
    };

    virtual ~RemoteConfig() = default;

    virtual void Fetch(double cacheAgeSeconds, std::function<void(TaskState)> done) = 0;
    /// About the last fetch.
    virtual FetchInfo Info() const = 0;
    /// Makes the fetched values those of `AllValues`.
    virtual void Activate(std::function<void()> done) = 0;
    virtual RemoteValues AllValues() const = 0;
};

}  // namespace brawn
