#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/game.h"
#include "app/host_options.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

namespace brawn::playtest {

/// What a command throws when it cannot do what it was asked.
struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A phone with the game on it: a profile, a calendar, a finger and, when first looked at, a display.
/// Positions are the engine's: pixels from the bottom left.
class Session {
public:
    Session(HostOptions options, DateTime start);
    ~Session();

    /// Starts the game unless it is running.
    void Boot();
    void Restart();
    void Suspend(double seconds);
    /// Runs `use` with the preferences open, without starting the game for it.
    void WithPreferences(const std::function<void()>& use);

    void Tick();
    void Wait(double seconds);

    /// Each is one event and one tick.
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up();
    void Tap(Vec2 position);

    Renderer& Display();
    const HostOptions& Options() const { return options_; }

    /// Every line so far.
    const std::vector<Log::Line>& LogLines() const { return log_; }

private:
    HostOptions options_;
    bool profileIsTemporary_;
    DateTime start_;
    std::int64_t ticks_ = 0;
    std::vector<Log::Line> log_;

    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
    std::optional<Game> game_;
};

int TicksIn(double seconds);

}  // namespace brawn::playtest
