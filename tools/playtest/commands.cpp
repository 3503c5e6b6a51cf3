/*
 * Turns lines of script into commands and their outcomes into JSON. Answer splits a line and hands
 * the words to Run, which finds the command in a table, checks the argument count and calls it.
 * Commands such as `repeat` and `if` call Run again with the words that remain, so they nest.
 * Trouble is thrown, becomes an answer with "ok" false in Answer, and is thrown again by RunFile
 * with its place.
 */
#include "playtest/commands.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/core/application.h"

namespace brawn::playtest {
namespace {

constexpr std::size_t kDeepestInclude = 16;
// Still a limit: Run refuses a hundredth argument.
constexpr int kAnyNumber = 99;

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream{line};
    std::vector<std::string> words;
    // A `#` starts a comment only where a word would begin: `tap 1 2 # here` gives three words,
    // while `a#b` stays one. Quotes let a word hold spaces or start with `#`.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

template <class T>
T Parse(const std::string& word, const char* kind) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" fails, and so does "1.5" as an integer. from_chars
    // also reads "inf" and "nan", which the last test turns away.
    if (error != std::errc{} || end != word.data() + word.size() ||
        !std::isfinite(static_cast<double>(value))) {
        throw Failure("\"{}\" is not {}", word, kind);
    }
    return value;
}

}  // namespace

const std::string& Arguments::Word(std::size_t index) const {
    if (!Has(index)) throw Failure("an argument is missing");
    return words[index];
}

double Arguments::Number(std::size_t index) const {
    return Parse<double>(Word(index), "a number");
}

double Arguments::Seconds(std::size_t index) const {
    if (Number(index) < 0) throw Failure("time cannot run backward");
    return Number(index);
}

int Arguments::Integer(std::size_t index) const {
    return Parse<int>(Word(index), "an integer");
}

Vec2 Arguments::Point(std::size_t index) const {
    // Scripts count y down from the top, the engine up from the bottom: on a screen 1000 high, 200
    // becomes 800.
    return {Number(index), Screen::Size().y - Number(index + 1)};
}

Interpreter::Interpreter(Session& played, bool strict) : session(played), strict_(strict) {
    DefineFingerCommands(*this);
    DefinePhoneCommands(*this);
    DefineServiceCommands(*this);
    DefineQueryCommands(*this);
    DefineMediaCommands(*this);

    DefineAction("include", 1, 1, [this](const Arguments& args) {
        // With 16 files open an include still runs and opens a 17th; from within that one it is
        // refused.
        if (openFiles_.size() > kDeepestInclude) throw Failure("includes go round in a circle");
        // Paths are relative to the including file, or to the working directory when no file is
        // open. The included file's answers are dropped; only its failure gets out.
        RunFile((openFiles_.empty() ? "." : openFiles_.back().parent_path()) / args.Word(0),
                [](const Json&) {});
    });
    DefineAction("repeat", 2, kAnyNumber, [this](const Arguments& args) {
        // A count of zero or less runs nothing. The words are copied for each round because Run
        // consumes them.
        for (int i = args.Integer(0); i > 0; --i) Run({args.words.begin() + 1, args.words.end()});
    });
    Define("record", 2, kAnyNumber, [this](const Arguments& args) {
        RecordWhile(session, args.Word(0), [&] { Run({args.words.begin() + 1, args.words.end()}); });
        return HeardJson(session.Heard());
    });
    DefineAction("if", 3, kAnyNumber, [this](const Arguments& args) {
        try {
            Run({"until", args.Word(0), args.Word(1), "0"});
        } catch (const Failure&) {
            return;
        }
        // Outside the try, so that a failure of the command itself is not taken for an unmet
        // condition.
        Run({args.words.begin() + 2, args.words.end()});
    });
    Define("refuse", 1, kAnyNumber, [this](const Arguments& args) -> Json {
        // Checked first, because Run throws the same Failure for an unknown name, and a misspelt
        // command would pass as refused.
        if (!commands_.contains(args.Word(0))) throw Failure("unknown command \"{}\"", args.Word(0));
        try {
            Run(args.words);
        } catch (const Failure& failure) {
            return {{"refusal", failure.what()}};
        }
        throw Failure("\"{}\" succeeded", args.Word(0));
    });
    DefineAction("tolerate", 1, 1,
                 [this](const Arguments& args) { toleratedErrors_.push_back(args.Word(0)); });
}

void Interpreter::Define(const std::string& name, int fewest, int most,
                         std::function<Json(const Arguments&)> run) {
    commands_[name] = {fewest, most, std::move(run)};
}

void Interpreter::DefineAction(const std::string& name, int fewest, int most,
                               std::function<void(const Arguments&)> run) {
    // The empty object adds no fields, so the answer is just {"ok": true}.
    Define(name, fewest, most, [run = std::move(run)](const Arguments& args) {
        run(args);
        return Json::object();
    });
}

// `words` must not be empty. Answer returns early on a blank line, and the nesting commands demand
// enough arguments to leave at least a name.
Json Interpreter::Run(std::vector<std::string> words) {
    const auto found = commands_.find(words.front());
    if (found == commands_.end()) throw Failure("unknown command \"{}\"", words.front());
    const auto& [name, command] = *found;
    words.erase(words.begin());
    if (std::ssize(words) < command.fewest || std::ssize(words) > command.most) {
        throw Failure("wrong number of arguments for \"{}\"", name);
    }
    return command.run({std::move(words)});
}

void Interpreter::RefuseLoggedErrors() {
    while (strict_ && checkedLines_ < session.LogLines().size()) {
        // The counter moves on before the throw, so one logged error fails one command and not all
        // that follow.
        const Log::Line& line = session.LogLines()[checkedLines_++];
        const auto explains = [&](const std::string& text) { return line.text.find(text) != text.npos; };
        if (line.level == Log::Level::Error && std::ranges::none_of(toleratedErrors_, explains)) {
            throw Failure("the game logged an error: {}", line.text);
        }
    }
}

std::optional<Json> Interpreter::Answer(const std::string& line) try {
    std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return std::nullopt;
    Json answer{{"ok", true}};
    answer.update(Run(std::move(words)));
    RefuseLoggedErrors();
    return answer;
} catch (const std::runtime_error& error) {
    return Json{{"ok", false}, {"error", error.what()}};
}

void Interpreter::RunFile(const std::filesystem::path& file,
                          const std::function<void(const Json&)>& onAnswer) {
    std::ifstream script{file};
    if (!script) throw Failure("cannot read {}", file.string());
    openFiles_.push_back(file);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::optional<Json> answer = Answer(line);
        if (!answer) continue;
        const bool ok = (*answer)["ok"];
        // Blank lines and comments are counted too, so the number matches an editor's.
        if (!ok) (*answer)["line"] = number;
        onAnswer(*answer);
        if (ok) continue;
        openFiles_.pop_back();
        throw Failure("{}: line {}: {}: {}", file.filename().string(), number, line,
                      (*answer)["error"].get<std::string>());
    }
    openFiles_.pop_back();
}

}  // namespace brawn::playtest
