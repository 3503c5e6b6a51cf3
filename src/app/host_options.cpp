/*
 * Reads the shared command-line options into the struct with CLI11. The size and the services file
 * go through callbacks that check them during parsing and report trouble as CLI11 errors, so one
 * catch in Parse turns every parse error into an exit code.
 */
#include "app/host_options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

namespace brawn {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

}  // namespace

std::optional<int> HostOptions::Parse(CLI::App& app, int argc, char** argv) {
    const auto readSize = [this](const std::string& text) {
        char extra = 0;
        // The trailing %c catches leftovers: "540x960" fills two fields and passes, "540x960px"
        // fills three and fails. Five digits at most keep the numbers within an int.
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 ||
            std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
            throw CLI::ValidationError(
                "--size", fmt::format("expected WIDTHxHEIGHT, each {} to {}, not \"{}\"", kSmallestSide,
                                      kLargestSide, text));
        }
    };
    const auto readServices = [this](const std::string& path) {
        try {
            services = ServiceSettings::Read(path);
        } catch (const std::runtime_error& error) {
            throw CLI::ValidationError("--services", error.what());
        }
    };
    app.add_option("--profile", profile, "Folder for the saved game")->type_name("DIR");
    app.add_option("--seed", seed, "Seed of all chance in the game");
    app.add_option_function<std::string>("--size", readSize, "Window size, by default 540x960")
        ->type_name("WxH");
    app.add_option_function<std::string>("--services", readServices,
                                         "JSON file that sets how ads, consent and the device behave")
        ->check(CLI::ExistingFile);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for the help as well, with exit code 0, and its own exit prints the text.
        // Real errors get one line and code 2.
        if (error.get_exit_code() == 0) return app.exit(error);
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return 2;
    }
    return std::nullopt;
}

}  // namespace brawn
