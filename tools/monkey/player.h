#pragma once

#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace brawn::monkey {

using Json = nlohmann::json;

/// What went wrong with the process itself: it died, hung, or said something that is not an answer.
struct Crash : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One playtest process, fed a command at a time on its standard input. Its standard error goes to a file,
/// where a sanitizer's report lands.
class Player {
public:
    Player(const std::filesystem::path& binary, const std::vector<std::string>& arguments,
           std::filesystem::path errorFile);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// The answer to one command. Throws `Crash` when none comes.
    Json Send(const std::string& command);
    /// Closes its input and waits for it to end; throws `Crash` unless it ends well.
    void Finish();
    /// What it has written to its standard error so far.
    std::string Errors() const;

private:
    std::string ReadLine();
    /// How the process ended, once it has.
    std::string Ending(int status) const;

    std::filesystem::path errorFile_;
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
};

}  // namespace brawn::monkey
