#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/rect.h"
#include "playtest/session.h"

namespace brawn::playtest {

using Json = nlohmann::ordered_json;

/// The words after a command's name. Every accessor throws `Failure` for one that is missing or malformed.
struct Arguments {
    std::vector<std::string> words;

    bool Has(std::size_t index) const { return index < words.size(); }
    const std::string& Word(std::size_t index) const;
    double Number(std::size_t index) const;
    double Seconds(std::size_t index) const;
    int Integer(std::size_t index) const;
    /// An optional count from 0.
    int Ordinal(std::size_t index) const { return Has(index) ? Integer(index) : 0; }
    /// Two words as on a screenshot, turned into the engine's coordinates.
    Vec2 Point(std::size_t index) const;
};

/// Runs lines of the script language against one session.
class Interpreter {
public:
    /// With `strict`, a command during which the game logs an error fails.
    Interpreter(Session& played, bool strict);

    Session& session;

    /// Adds a command that takes `fewest` to `most` arguments and returns its answer's fields, if any.
    void Define(const std::string& name, int fewest, int most, std::function<Json(const Arguments&)> run);
    /// The same for a command with nothing to tell.
    void DefineAction(const std::string& name, int fewest, int most,
                      std::function<void(const Arguments&)> run);

    /// The answer; none for a blank line or a comment.
    std::optional<Json> Answer(const std::string& line);
    /// Passes each answer on, and stops at the first failure by throwing it with its file and line.
    void RunFile(const std::filesystem::path& file, const std::function<void(const Json&)>& onAnswer);

private:
    struct Command {
        int fewest;
        int most;
        std::function<Json(const Arguments&)> run;
    };

    Json Run(std::vector<std::string> words);
    void RefuseLoggedErrors();

    std::map<std::string, Command> commands_;
    std::vector<std::filesystem::path> openFiles_;
    bool strict_;
    std::size_t checkedLines_ = 0;
    std::vector<std::string> toleratedErrors_;
};

void DefineFingerCommands(Interpreter& interpreter);
void DefinePhoneCommands(Interpreter& interpreter);
void DefineServiceCommands(Interpreter& interpreter);
void DefineQueryCommands(Interpreter& interpreter);
void DefineMediaCommands(Interpreter& interpreter);
/// `item` with a screen rectangle's centre, from the top left as in a screenshot, and its size: "x", "y",
/// "w", "h".
Json WithScreenBox(Json item, const Rect& rect);
/// The levels of a recording, as `listen` and `record` answer them and `check heard.FIELD` reads them.
Json HeardJson(const WaveLevels& levels);
/// Writes all that is heard while `play` runs into a WAV at `path` (none for "-"), even when `play` fails.
void RecordWhile(Session& session, const std::string& path, const std::function<void()>& play);

}  // namespace brawn::playtest
