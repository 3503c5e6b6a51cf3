// Plays the game from a script, with a simulated finger on a simulated clock. See docs/playtest.md.

#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/commands.h"

namespace brawn::playtest {
namespace {

void Print(const Json& answer) {
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

int Main(int argc, char** argv) {
    CLI::App app{"Plays Brawn from a script, or from standard input.", "playtest"};
    std::string clock = "2026-01-01T10:00:00";
    std::string script;
    bool strict = false;
    app.add_option("--clock", clock, "The date and time at the start")->capture_default_str();
    app.add_flag("--strict", strict, "Fail when the game logs an error");
    app.add_option("script", script, "File of commands")->check(CLI::ExistingFile);
    HostOptions options;
    if (const auto exitCode = options.Parse(app, argc, argv)) return *exitCode;
    const std::optional<DateTime> start = DateTime::ParseIso(clock);
    if (!start) throw Failure("--clock: expected YYYY-MM-DDThh:mm:ss, not \"{}\"", clock);

    Session session{options, *start};
    Interpreter interpreter{session, strict};
    if (!script.empty()) {
        interpreter.RunFile(script, Print);
        return 0;
    }
    for (std::string line; std::getline(std::cin, line);) {
        if (const std::optional<Json> answer = interpreter.Answer(line)) Print(*answer);
    }
    return 0;
}

}  // namespace
}  // namespace brawn::playtest

int main(int argc, char** argv) try {
    return brawn::playtest::Main(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
