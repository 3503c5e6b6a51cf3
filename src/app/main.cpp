#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/game.h"
#include "app/host_options.h"
#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "framework/hub/vexa.h"
#include "platform/host_system.h"
#include "platform/window.h"

namespace brawn {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr Stopwatch::duration kSecond = std::chrono::seconds{1};
constexpr Stopwatch::duration kTickLength = kSecond / Time::kTicksPerSecond;
// A longer gap is the machine having slept, not having been slow; the game does not race to make it up.
constexpr Stopwatch::duration kLongestCatchUp = kSecond / 2;

void LogWhereThePlayerIs() {
    if (!Vexa::player) return;
    const Vec3 at = Vexa::player->Position();
    Log::Info("Quit with the player at {:.1f} {:.1f} {:.1f}", at.x, at.y, at.z);
}

void Play(const HostOptions& options) {
    Window window{Window::Kind::Visible, options.width, options.height};
    Clock::SetSource(HostSystem::LocalTime);
    // The game checks its assets first, so that a damaged shader is named as such, not compiled.
    Game game{{.dataFolder = options.profile.empty() ? HostSystem::DataFolder() : options.profile,
               .seed = options.seed.value_or(std::random_device{}())},
              options.services};
    Renderer renderer;
    AudioOutput audio;

    bool paused = false;
    int drawCredit = 0;
    for (auto nextTick = Stopwatch::now(); !Application::IsQuitting();
         std::this_thread::sleep_until(nextTick)) {
        const Window::Status status = window.PollEvents();
        if (status.closed) break;
        if (paused != status.inBackground) game.SetPaused(paused = status.inBackground);

        const auto now = Stopwatch::now();
        if (paused) {
            audio.Hold();
            nextTick = now + kTickLength * 6;
            continue;
        }
        // A slow machine runs several ticks for one picture, except behind a cover that asks for each of its
        // own.
        bool drawThisTick = false;
        for (nextTick = std::max(nextTick, now - kLongestCatchUp); nextTick <= now && !drawThisTick;
             nextTick += kTickLength) {
            game.Tick();
            game.IsCovered() ? audio.Hold() : audio.Update();
            drawCredit += Application::TargetFrameRate();
            drawThisTick = Application::TakeTickToDraw();
        }
        if (drawCredit < Time::kTicksPerSecond && !drawThisTick) continue;
        drawCredit %= Time::kTicksPerSecond;
        renderer.DrawFrame(window.Width(), window.Height());
        window.Present();
        // Its slow picture was the cover's, not lag: the game does not race to make it up.
        if (drawThisTick) nextTick = std::max(nextTick, Stopwatch::now());
    }
    LogWhereThePlayerIs();
}

}  // namespace
}  // namespace brawn

int main(int argc, char** argv) try {
    CLI::App app{"Brawn: train, grow, fight. The mouse is your finger.", "brawn"};
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    brawn::HostOptions options;
    if (const auto exitCode = options.Parse(app, argc, argv)) return *exitCode;
    if (verbose) {
        brawn::Log::SetSink([](const brawn::Log::Line& line) {
            fmt::print(stderr, "{}: {}\n", brawn::Log::NameOf(line.level), line.text);
        });
    }
    brawn::Play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brawn: {}\n", error.what());
    return 1;
}
