// Plays the game from a script, with a simulated finger on a simulated clock. See docs/playtest.md.

#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/commands.h"
#include "playtest/legibility.h"

namespace brawn::playtest {
namespace {

// The answer stays on one line, so a program reading the output can take one line as one answer.
// Bytes that are not valid UTF-8 are replaced instead of making dump throw, and std::endl flushes
// so the answer arrives before the next command is awaited.
void Print(const Json& answer) {
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

int Main(int argc, char** argv) {
    CLI::App app{"Plays Brawn from a script, or from standard input.", "playtest"};
    std::string clock = "2026-01-01T10:00:00";
    std::string script;
    bool strict = false;
    bool legibleShots = false;
    app.add_option("--clock", clock, "The date and time at the start")->capture_default_str();
    app.add_flag("--strict", strict, "Fail when the game logs an error");
    app.add_flag("--legible-shots", legibleShots,
                 "Make each shot and strip a legible check instead, which draws and writes nothing");
    app.add_option("script", script, "File of commands")->check(CLI::ExistingFile);
    HostOptions options;
    if (const auto exitCode = options.Parse(app, argc, argv)) return *exitCode;
    const std::optional<DateTime> start = DateTime::ParseIso(clock);
    if (!start) throw Failure("--clock: expected YYYY-MM-DDThh:mm:ss, not \"{}\"", clock);

    // Declared before the interpreter that works on it, so it is also destroyed after it.
    Session session{options, *start};
    Interpreter interpreter{session, strict};
    // Each picture is looked at, and the run goes on to the next, so that one run tells of them all.
    std::vector<std::string> illegible;
    if (legibleShots) {
        // Takes as many words as the real commands do, so a script needs no change. Only the first
        // word is used, to label the faults; strip's seconds are not waited out here.
        const auto check = [&](const Arguments& args) {
            session.Boot();
            for (const std::string& fault : Illegible()) illegible.push_back(args.Word(0) + ": " + fault);
        };
        interpreter.DefineAction("shot", 1, 1, check);
        interpreter.DefineAction("strip", 3, 3, check);
    }
    if (!script.empty()) {
        interpreter.RunFile(script, Print);
        for (const std::string& fault : illegible) fmt::print(stderr, "playtest: {}\n", fault);
        return illegible.empty() ? 0 : 1;
    }
    // A line without an answer prints nothing. The loop ends with the input.
    for (std::string line; std::getline(std::cin, line);) {
        if (const std::optional<Json> answer = interpreter.Answer(line)) Print(*answer);
    }
    return 0;
}

}  // namespace
}  // namespace brawn::playtest

// The function try block also covers what Main throws before a session exists, such as a --clock
// that does not parse: one line on stderr and exit code 1, the same code that illegible shots
// give.
int main(int argc, char** argv) try {
    return brawn::playtest::Main(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
