// Commands that need the display or the speaker.

#include <chrono>
#include <fstream>

#include "engine/audio/audio_output.h"
#include "platform/host_system.h"
#include "playtest/commands.h"
#include "playtest/sight.h"

namespace brawn::playtest {
namespace {

/// In place of a recording's file: only its levels are wanted.
constexpr std::string_view kNoFile = "-";

// Frames side by side, `seconds` from the first to the last.
Bitmap Strip(Session& session, int frames, double seconds) {
    // Two at least, because the time between frames is divided by frames - 1. Checked before any
    // time passes.
    if (frames < 2 || frames > 32) throw Failure("a strip has 2 to 32 frames");
    Bitmap strip;
    for (int i = 0; i < frames; ++i) {
        // No wait before the first frame: 5 frames over 2 s are taken at 0, 0.5, 1, 1.5 and 2 s,
        // each wait rounded to whole ticks by itself.
        if (i > 0) session.Wait(seconds / (frames - 1));
        const Bitmap frame = session.Display().Capture();
        // The first frame fixes the strip's size, and the copying below relies on the later ones
        // being just as large.
        if (i == 0)
            strip = {frame.width * frames, frame.height, std::vector<std::uint8_t>(frame.Bytes() * frames)};
        const std::size_t row = std::size_t(frame.width) * 4;
        for (int y = 0; y < frame.height; ++y) {
            // Row y of the strip holds row y of each frame in turn. With 3 frames, row 2 of frame
            // 1 starts 2 * 3 + 1 = 7 frame rows into the pixels.
            std::copy_n(&frame.pixels[y * row], row, &strip.pixels[(std::size_t(y) * frames + i) * row]);
        }
    }
    return strip;
}

// The levels are stored before the file is tried, so `heard.` paths can be read with no file
// wanted and even after a failed write.
void Save(Session& session, const AudioOutput& ear, const std::string& path) {
    session.SetHeard(WaveLevels::Of(ear.Recording()));
    if (path == kNoFile) return;
    // Flushed inside the condition, so that an error that only shows when the buffer is written
    // out is caught here and not lost when the stream closes.
    if (!(std::ofstream{path, std::ios::binary} << ear.Recording().Encode() << std::flush)) {
        throw Failure("cannot write {}", path);
    }
}

// Advances the recording by hand, once after each Tick. RecordWhile hooks into the session's ticks
// instead, because there the ticks come from whatever `play` does.
void Listen(Session& session, const std::string& path, double seconds) {
    session.Boot();
    AudioOutput ear{AudioOutput::Target::Memory};
    for (int tick = TicksIn(seconds); tick > 0; --tick) {
        session.Tick();
        session.IsCovered() ? ear.Hold() : ear.Update();
    }
    Save(session, ear, path);
}

// Takes a copy to sort. The list must not be empty. The index rounds down and stays below the
// size: of 200 values p50 is number 100 and p99 number 198, counted from 0, and a single value
// serves as all three. The percentiles are rounded to a thousandth of a millisecond, the maximum
// is not.
Json Percentiles(std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    const auto at = [&](std::size_t percent) {
        return std::round(milliseconds[milliseconds.size() * percent / 100] * 1000) / 1000;
    };
    return {{"p50", at(50)}, {"p99", at(99)}, {"max", milliseconds.back()}};
}

Json Bench(Session& session, double seconds) {
    using Stopwatch = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    Renderer& display = session.Display();
    const auto draw = [&] {
        display.DrawFrame(session.Options().width, session.Options().height);
        display.Finish();
    };
    // A player's game has been drawing all along; this one has yet to compile shaders and upload meshes.
    draw();

    std::vector<double> ticks;
    std::vector<double> frames;
    // At least one tick, even for 0 seconds, since Percentiles needs a value.
    for (int tick = std::max(TicksIn(seconds), 1); tick > 0; --tick) {
        const auto start = Stopwatch::now();
        session.Tick();
        ticks.push_back(Milliseconds{Stopwatch::now() - start}.count());
        draw();
        // Measured from the same start as the tick, so a frame's time includes its tick's: a 2 ms
        // tick and 5 ms of drawing give 2 and 7.
        frames.push_back(Milliseconds{Stopwatch::now() - start}.count());
    }
    // Draws and triangles are those of the last frame alone, not an average over the run.
    return {{"frame_ms", Percentiles(frames)},
            {"tick_ms", Percentiles(ticks)},
            {"draws", display.LastFrame().draws},
            {"triangles", display.LastFrame().triangles},
            {"rss_mb", std::round(HostSystem::ResidentMegabytes())}};
}

// Draws every tick, as a phone that keeps up would, and answers each frame's time, its tick's and the screens
// in front.
Json Frames(Session& session, double seconds) {
    using Stopwatch = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    Renderer& display = session.Display();
    const auto rounded = [](Stopwatch::duration length) {
        return std::round(Milliseconds{length}.count() * 10) / 10;
    };
    Json frames = Json::array();
    Json ticks = Json::array();
    Json screens = Json::array();
    std::optional<std::string> shown;
    for (int tick = 0; tick < std::max(TicksIn(seconds), 1); ++tick) {
        const auto start = Stopwatch::now();
        session.Tick();
        ticks.push_back(rounded(Stopwatch::now() - start));
        display.DrawFrame(session.Options().width, session.Options().height);
        display.Finish();
        frames.push_back(rounded(Stopwatch::now() - start));
        // The first tick is listed whatever is in front, because `shown` starts empty and would
        // equal a missing screen. After that only changes are listed.
        if (const std::optional<std::string> screen = ScreenName(); tick == 0 || screen != shown) {
            // A pair such as [42, "Home"], or [42, null] when no screen is in front.
            screens.push_back({tick, screen ? Json(*screen) : Json{}});
            shown = screen;
        }
    }
    return {{"frame_ms", frames}, {"tick_ms", ticks}, {"screens", screens}};
}

}  // namespace

// The names given here are the ones that `heard.` paths look up, so renaming one changes what
// scripts can check.
Json HeardJson(const WaveLevels& levels) {
    const auto rounded = [](double value) { return std::round(value * 10000) / 10000; };
    return {{"peak", rounded(levels.peak)},
            {"rms", rounded(levels.rms)},
            {"pinned", levels.pinned},
            {"longest_quiet", rounded(levels.longestQuiet)},
            {"seconds", rounded(levels.seconds)}};
}

void RecordWhile(Session& session, const std::string& path, const std::function<void()>& play) {
    // The session holds one watch. A second recording would replace the first one's and then clear
    // it.
    if (session.WatchesTicks()) throw Failure("a recording is already under way");
    session.Boot();
    AudioOutput ear{AudioOutput::Target::Memory};
    // The watch runs in every Step, so time that passes in any command inside `play` is recorded,
    // ticks spent on ads included.
    session.WatchTicks([&] { session.IsCovered() ? ear.Hold() : ear.Update(); });
    try {
        play();
    } catch (...) {
        // The watch refers to the local `ear`, so it must be gone before this function is left.
        // What was heard up to the failure is still saved, then the failure goes on to the caller.
        session.WatchTicks({});
        Save(session, ear, path);
        throw;
    }
    session.WatchTicks({});
    Save(session, ear, path);
}

void DefineMediaCommands(Interpreter& interpreter) {
    Session& session = interpreter.session;
    interpreter.DefineAction(
        "shot", 1, 1, [&](const Arguments& args) { session.Display().Capture().SavePng(args.Word(0)); });
    interpreter.DefineAction("strip", 3, 3, [&](const Arguments& args) {
        Strip(session, args.Integer(1), args.Seconds(2)).SavePng(args.Word(0));
    });
    // Save has just stored the levels, so Heard() is this recording's.
    interpreter.Define("listen", 2, 2, [&](const Arguments& args) {
        Listen(session, args.Word(0), args.Seconds(1));
        return HeardJson(session.Heard());
    });
    interpreter.Define("bench", 1, 1, [&](const Arguments& args) { return Bench(session, args.Seconds(0)); });
    interpreter.Define("frames", 1, 1,
                       [&](const Arguments& args) { return Frames(session, args.Seconds(0)); });
}

}  // namespace brawn::playtest
