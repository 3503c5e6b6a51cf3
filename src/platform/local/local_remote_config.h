/*
 * Copies values in two steps, from the settings to `fetched_` and from there to `active_`, which
 * is what the game reads. A fetch alone therefore changes nothing that AllValues returns.
 */
#pragma once

#include "platform/local/backstage.h"
#include "platform/remote_config.h"

namespace brawn {

/// Delivers the values of the services file. A fetch fails while the device is offline.
class LocalRemoteConfig final : public RemoteConfig {
public:
    explicit LocalRemoteConfig(Backstage& backstage) : backstage_(backstage) {}

    // The status is Pending until the posted reply runs. An offline reply leaves the previously
    // fetched values in place, yet still stamps the fetch time.
    void Fetch(double, std::function<void(TaskState)> done) override {
        info_.status = FetchStatus::Pending;
        backstage_.Post([this, done] {
            const bool online = backstage_.settings.online;
            if (online) fetched_ = backstage_.settings.remoteValues;
            info_.status = online ? FetchStatus::Success : FetchStatus::Failure;
            info_.failureReason = online ? FailureReason::None : FailureReason::Error;
            info_.fetchTime = Clock::Now();
            done(online ? TaskState::Completed : TaskState::Faulted);
        });
    }
    FetchInfo Info() const override { return info_; }
    // The values switch at once and only `done` waits. Called before a fetch has been delivered,
    // it activates the older values.
    void Activate(std::function<void()> done) override {
        active_ = fetched_;
        backstage_.Post(std::move(done));
    }
    RemoteValues AllValues() const override { return active_; }

private:
    Backstage& backstage_;
    FetchInfo info_;
    RemoteValues fetched_, active_;
};

}  // namespace brawn
