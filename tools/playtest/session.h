#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/game.h"
#include "app/host_options.h"
#include "engine/audio/wave_levels.h"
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
    /// Calls `watch` after every tick from now on, an ad's too, until it is replaced or cleared with `{}`.
    void WatchTicks(std::function<void()> watch) { tickWatch_ = std::move(watch); }
    bool WatchesTicks() const { return bool(tickWatch_); }
    /// How loud the last `listen` or `record` was; all zero before one.
    const WaveLevels& Heard() const { return heard_; }
    void SetHeard(const WaveLevels& levels) { heard_ = levels; }
    /// The simulated time that has passed since the session began, across restarts and ads.
    double Seconds() const;

    /// Each is one event and one tick.
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up();
    void Tap(Vec2 position);

    /// The kind of the full-screen ad that is up.
    std::optional<std::string> AdKind();
    /// Closes it with its own buttons, at its end if `watch`. A finger that was down is then put back.
    void CloseAd(bool watch);
    /// While on, an ad is watched and closed inside the `Tick` in which it comes up.
    void FinishAdsAtOnce(bool automatic);
    bool IsCovered() const { return game_ && game_->IsCovered(); }
    /// Lasts across restarts.
    void SetOnline(bool online);

    Renderer& Display();
    const HostOptions& Options() const { return options_; }

    /// Every line so far.
    const std::vector<Log::Line>& LogLines() const { return log_; }
    /// Every analytics event recorded so far, as JSON.
    const std::vector<std::string>& AnalyticsLines() const { return analytics_; }

private:
    struct Finger {
        Vec2 landed;
        Vec2 now;
    };

    /// One tick, whatever is on the screen.
    void Step();

    HostOptions options_;
    bool profileIsTemporary_;
    DateTime start_;
    std::int64_t ticks_ = 0;
    std::vector<Log::Line> log_;
    std::vector<std::string> analytics_;
    std::optional<Finger> finger_;
    bool finishesAds_ = false;
    std::function<void()> tickWatch_;
    WaveLevels heard_;

    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
    std::optional<Game> game_;
};

int TicksIn(double seconds);

}  // namespace brawn::playtest
