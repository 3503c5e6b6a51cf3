#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/local/service_settings.h"

namespace CLI {
class App;
}

namespace brawn {

/// The command-line options that the game and its tools share.
struct HostOptions {
    /// Empty leaves the choice to the host.
    std::string profile;
    std::optional<std::uint64_t> seed;
    int width = 540;
    int height = 960;
    ServiceSettings services;

    /// Adds these options to `app` and reads the command line. Returns the exit code if the program is done:
    /// after the help, or after one line about a bad option.
    std::optional<int> Parse(CLI::App& app, int argc, char** argv);
};

}  // namespace brawn
