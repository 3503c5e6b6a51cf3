#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/local/ad_card.h"
#include "platform/local/service_settings.h"

namespace brawn {

/// The providers of a machine with no vendors' SDKs. Make it after the engine has booted, which binds it to
/// `Platform`, and keep it until the engine has shut down.
class LocalPlatform {
public:
    explicit LocalPlatform(ServiceSettings settings = {}, std::uint64_t seed = 0);
    ~LocalPlatform();

    /// Gives the answers that are due. Call before each tick of the engine, and in place of it while covered.
    void Tick();
    /// A full-screen ad or the consent form is up, and the game must stand still.
    bool CoversGame() const;
    /// While covered: hands this tick's input to what is up, whatever the game has done to its own interface.
    void HandleInput();
    std::optional<AdFormat> FullScreenAd() const;

    void SetPaused(bool paused);
    void SetOnline(bool online);
    /// `listener` gets the JSON line of every analytics event that is recorded.
    void WatchAnalytics(std::function<void(const std::string&)> listener);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace brawn
