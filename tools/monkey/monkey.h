#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace brawn::monkey {

struct Options {
    std::filesystem::path playtest = "build/playtest";
    /// Where the script of each failing seed is written.
    std::filesystem::path out = "monkey-failures";
    std::uint64_t firstSeed = 1;
    int seeds = 1;
    /// Game time per seed.
    double seconds = 600;
    int jobs = 1;
};

/// What one seed did.
struct Result {
    std::uint64_t seed = 0;
    std::string profile;
    double seconds = 0;
    int commands = 0;
    /// Of every answer in turn, so that two runs of a seed can be compared.
    std::uint64_t digest = 0;
    std::optional<std::string> failure;
    std::filesystem::path script;
    /// By name, how many looks found each.
    std::map<std::string, int> screens;
    std::map<std::string, int> gamePlays;
    /// Gym modes, cutscenes, dates and mini-games, by the component that runs them.
    std::map<std::string, int> activities;
};

/// Plays the game with one seed for `options.seconds` of game time, and writes a script when it breaks.
Result PlaySeed(const Options& options, std::uint64_t seed);

}  // namespace brawn::monkey
