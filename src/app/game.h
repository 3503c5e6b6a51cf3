#pragma once

#include <optional>

#include "engine/engine.h"
#include "platform/local/local_platform.h"

namespace brawn {

/// One run of the whole game, the same for the player's window and for the tools.
class Game {
public:
    explicit Game(const Engine::Options& options, const ServiceSettings& services = {});

    /// One tick of the wall clock: the game's, unless it is covered.
    void Tick();
    void SetPaused(bool paused);
    /// A full-screen ad or the consent form is up: the game stands still, and the host holds its sound.
    bool IsCovered() const { return platform_->CoversGame(); }

    LocalPlatform& Services() { return *platform_; }

private:
    /// Made after the engine and destroyed after it, because the game still calls it while shutting down.
    std::optional<LocalPlatform> platform_;
    Engine engine_;
    bool wasCovered_ = false;
};

}  // namespace brawn
