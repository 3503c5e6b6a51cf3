#pragma once

#include <cstdint>
#include <string>

namespace brawn {

/// One run of the engine, from boot to shutdown. Only one exists at a time; another may follow it.
class Engine {
public:
    struct Options {
        /// Where the preferences are kept. Empty keeps them in memory only.
        std::string dataFolder;
        std::uint64_t seed = 0;
    };

    explicit Engine(const Options& options);
    /// Tells the game that it is quitting, destroys the world and commits the preferences.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Advances the world by 1/60 s. Needs neither a display nor a sound device.
    void Tick();
    /// The app goes to the background or comes back. The host does not tick in between.
    void SetPaused(bool paused);
};

}  // namespace brawn
