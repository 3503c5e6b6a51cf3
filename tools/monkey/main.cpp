// Plays the game at random through playtest, seed after seed, and keeps a script of every run that breaks it.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "monkey/monkey.h"

namespace brawn::monkey {
namespace {

// Counts the seeds that saw a name, not how often they saw it: 40 looks in one seed add 1. The
// member pointer picks which of a result's maps to read, so one function serves screens, game
// plays and activities.
void PrintSeen(const char* what, const std::vector<Result>& results,
               std::map<std::string, int> Result::*seen) {
    std::map<std::string, int> seeds;
    for (const Result& result : results) {
        for (const auto& [name, looks] : result.*seen) ++seeds[name];
    }
    fmt::print("{} seen:\n", what);
    for (const auto& [name, count] : seeds)
        fmt::print("  {} ({} of {} seeds)\n", name, count, results.size());
}

// Every screen, kind of game play and activity that a player can reach, which a long round must have seen.
const std::vector<std::string> kScreens = {
    "TextureIntroScreen",
    "DefaultMainMenu",
    "DefaultOptionsScreen",
    "DefaultLoadingBattleScreen",
    "DefaultModeSelectionMenu",
    "DefaultLevelsMenu",
    "DefaultPlayerSelectionMenu",
    "DefaultCutscene_1",
    "SpinningWheel",
    "DefaultChallangesMenu",
    "DefaultChallangePassed",
    "DefaultChallangeFailed",
    "DefaultVersusMenu",
    "DefaultVersusModeAfterBattleScreen",
    "DefaultVersusModeAfterBattleLoseScreen",
    "DefaultOutroCutscene",
};
const std::vector<std::string> kGamePlays = {"MainMenu", "VersusMode",     "SlapMode",
                                             "SumoMode", "ArmWrestleMode", "TwerkMode"};
const std::vector<std::string> kActivities = {
    "BackSquatMode",  "PushUpsMode",           "BenchPressMode",     "PunchingBagMode",
    "DateController", "MiniGameModuleManager", "MiniGameTitleCard",  "MiniGameModuleSummary",
    "MorphCutscene",  "DefaultTrialCutscene",  "DefaultPauseScreen",
};

// Lists the expected names that no seed came across. Names are compared whole, so an entry in the
// lists above must be spelled just as the results hold it. This is a report and does not affect
// the exit code.
void PrintUnseen(const std::vector<Result>& results) {
    std::vector<std::string> unseen;
    const auto check = [&](const std::vector<std::string>& names, std::map<std::string, int> Result::*seen) {
        for (const std::string& name : names) {
            if (std::ranges::none_of(results,
                                     [&](const Result& result) { return (result.*seen).contains(name); }))
                unseen.push_back(name);
        }
    };
    check(kScreens, &Result::screens);
    check(kGamePlays, &Result::gamePlays);
    check(kActivities, &Result::activities);
    fmt::print("Not seen: {}\n", unseen.empty() ? "none" : fmt::format("{}", fmt::join(unseen, ", ")));
}

// Plays the seeds on several threads, then sums up once all have finished. Returns 1 if some seed
// failed and 0 if none did.
int Main(int argc, char** argv) {
    CLI::App app{"Plays Brawn at random through playtest, and keeps a script of each run that breaks it.",
                 "monkey"};
    Options options;
    app.add_option("--seed", options.firstSeed, "The first seed")->capture_default_str();
    app.add_option("--seeds", options.seeds, "How many seeds, one after the other")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--seconds", options.seconds, "Game seconds per seed")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--playtest", options.playtest, "The playtest binary to drive")
        ->check(CLI::ExistingFile)
        ->capture_default_str();
    app.add_option("--out", options.out, "Folder for the scripts of failing seeds")->capture_default_str();
    app.add_option("--jobs", options.jobs, "Seeds played at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Sized before the threads start, so the vector never moves while they write. Each seed has
    // its own slot, which keeps the summary in seed order whichever run ends first.
    std::vector<Result> results(static_cast<std::size_t>(options.seeds));
    std::atomic<int> next = 0;
    std::mutex printing;
    const auto work = [&] {
        // Taking the number and raising it is one atomic step, so no two workers play the same
        // seed. With 3 seeds and 2 workers, the indexes 0, 1 and 2 are shared out, and a worker
        // that draws 3 or more stops.
        for (int index; (index = next++) < options.seeds;) {
            // Played before the lock is taken, so the runs go on side by side. With a first seed
            // of 100, index 3 plays seed 103.
            Result result = PlaySeed(options, options.firstSeed + static_cast<std::uint64_t>(index));
            // Held to the end of the round, so the lines of one seed stay together.
            const std::lock_guard lock{printing};
            fmt::print("seed {}: {} profile, {:.0f} game seconds, {} commands, answers {:016x}: {}\n",
                       result.seed, result.profile, result.seconds, result.commands, result.digest,
                       result.failure ? "FAILED" : "ok");
            if (result.failure) fmt::print("  {}\n  replay: {}\n", *result.failure, result.script.string());
            // Shows progress at once, even when the output goes to a file or a pipe.
            std::fflush(stdout);
            // Comes last, because moving the result empties what was printed above.
            results[static_cast<std::size_t>(index)] = std::move(result);
        }
    };
    std::vector<std::jthread> workers;
    // More workers than seeds would find nothing to do: 8 jobs for 3 seeds start 3 threads.
    for (int i = 0; i < std::min(options.jobs, options.seeds); ++i) workers.emplace_back(work);
    // Destroying a jthread joins it, so this line waits for all the runs. Without it, the code
    // below would read results that are still being written.
    workers.clear();

    double seconds = 0;
    int failed = 0;
    for (const Result& result : results) {
        seconds += result.seconds;
        // A failure adds 1, as the bool converts to a number.
        failed += result.failure.has_value();
    }
    PrintSeen("Screens", results, &Result::screens);
    PrintSeen("Game-play kinds", results, &Result::gamePlays);
    PrintSeen("Activities", results, &Result::activities);
    PrintUnseen(results);
    fmt::print("{} seeds, {:.2f} game hours, {} failed\n", results.size(), seconds / 3600, failed);
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace brawn::monkey

// The try covers the whole function body. Code 2 tells trouble in the tool itself from code 1,
// which stands for failed seeds.
int main(int argc, char** argv) try {
    return brawn::monkey::Main(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "monkey: {}\n", error.what());
    return 2;
}
