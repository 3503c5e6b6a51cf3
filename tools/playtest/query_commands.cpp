// Commands that look at the game.

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "playtest/commands.h"
#include "playtest/legibility.h"
#include "playtest/sight.h"

namespace brawn::playtest {

// Adds the box to whatever the item already holds. The engine counts y from the bottom and the
// answer from the top, so on a screen 1000 pixels high a centre at y = 900 is given as 100.
Json WithScreenBox(Json item, const Rect& rect) {
    const Vec2 center = rect.Center();
    item["x"] = std::lround(center.x);
    item["y"] = std::lround(Screen::Size().y - center.y);
    item["w"] = std::lround(rect.Size().x);
    item["h"] = std::lround(rect.Size().y);
    return item;
}

namespace {

Json OrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json{};
}

// Works in double, so the float 0.1f comes out as 0.1 and not as 0.10000000149.
double Rounded(float value) {
    return std::round(value * 1000.0) / 1000;
}

Json ButtonList() {
    Json list = Json::array();
    for (const auto& button : Buttons()) {
        Json item = WithScreenBox({{"name", button.name}}, button.rect);
        item["enabled"] = button.enabled;
        list.push_back(std::move(item));
    }
    return list;
}

// Reads the game as it stands and does not start it, so callers call Boot first.
Json State(Session& session) {
    // Counts by class name, active and enabled ones only. A class with none is absent from the
    // map, not 0; Field makes up for that.
    std::map<std::string, int> components;
    Scenes::VisitObjects([&](GameObject& object) {
        for (const auto& component : object.Components()) {
            if (component->IsActiveAndEnabled()) ++components[component->ClassName()];
        }
    });
    // Stays null when there is no player.
    Json position;
    if (const GameObject* player = SandboxPlayer()) {
        const Vec3 at = player->Position();
        position = {Rounded(at.x), Rounded(at.y), Rounded(at.z)};
    }
    return {{"screen", OrNull(ScreenName())},
            {"gamePlay", GamePlayName()},
            {"timeScale", Rounded(Time::Scale())},
            {"ad", OrNull(session.AdKind())},
            {"player", position},
            {"canMove", CanMove()},
            {"camera", Camera::Current() != nullptr},
            {"buttons", ButtonList()},
            {"texts", Texts()},
            {"components", components},
            {"objects", Scenes::ObjectCount()}};
}

// Screens and buttons must match the whole name, while a text need only contain it. For an ad,
// "any" accepts whichever kind is up. With no screen in front, no screen name matches, so `gone`
// succeeds at once.
bool IsPresent(Session& session, const std::string& kind, const std::string& name) {
    if (kind == "screen") return ScreenName() == name;
    if (kind == "component") return !ComponentsNamed(name).empty();
    if (kind == "ad") return session.AdKind() && (name == "any" || session.AdKind() == name);
    if (kind == "button") return std::ranges::count(Buttons(), name, &UiInspection::ButtonInfo::name) > 0;
    if (kind == "text") {
        return std::ranges::any_of(Texts(),
                                   [&](const std::string& text) { return text.find(name) != text.npos; });
    }
    throw std::runtime_error("expected screen, button, text, component or ad, not \"" + kind + "\"");
}

// Looks before it ticks, so a condition that already holds answers 0 seconds and lets no time
// pass. With a limit of n ticks it looks n + 1 times; a limit of 0 is a single look.
Json WaitUntil(Session& session, const Arguments& args, bool present) {
    session.Boot();
    const int limit = TicksIn(args.Seconds(2));
    for (int tick = 0;; ++tick, session.Tick()) {
        if (IsPresent(session, args.Word(0), args.Word(1)) == present) {
            return {{"seconds", Rounded(static_cast<float>(tick) * Time::kTick)}};
        }
        if (tick == limit) {
            throw Failure("{} \"{}\" is {} after {} s", args.Word(0), args.Word(1),
                          present ? "not there" : "still there", args.Word(2));
        }
    }
}

// Null means the key holds no integer, which keeps it apart from a stored 0. Does not start the
// game.
Json StoredInteger(Session& session, const std::string& key) {
    Json value;
    session.WithPreferences([&] {
        if (Prefs::HasInt(key)) value = Prefs::GetInt(key);
    });
    return value;
}

void Compare(const std::string& what, const Json& actual, const std::string& op, const Json& wanted) {
    // The JSON library also orders values of different types, null before numbers. Without this, a
    // key that was never written would pass as `< 5`.
    const bool ordered = actual.is_number() && wanted.is_number();
    const std::map<std::string, bool> outcomes{
        {"==", actual == wanted},          {"!=", actual != wanted},
        {"<", ordered && actual < wanted}, {"<=", ordered && actual <= wanted},
        {">", ordered && actual > wanted}, {">=", ordered && actual >= wanted}};
    const auto outcome = outcomes.find(op);
    // An operator that does not exist is a mistake in the script, so it is a plain runtime_error;
    // a comparison that does not hold is a Failure.
    if (outcome == outcomes.end()) throw std::runtime_error("unknown comparison \"" + op + "\"");
    if (!outcome->second) throw Failure("{} is {}, not {} {}", what, actual.dump(), op, wanted.dump());
}

// "prefs.KEY", "heard.peak" and the rest of a recording's levels, or a path into the state such as "player.0"
// or "components.Animator".
Json Field(Session& session, std::string path) {
    // Cut at the first dot only, so "prefs.a.b" reads the key "a.b". This and the levels below are
    // answered without starting the game.
    if (path.starts_with("prefs.")) return StoredInteger(session, path.substr(path.find('.') + 1));
    if (path.starts_with("heard.")) {
        const Json heard = HeardJson(session.Heard());
        const std::string name = path.substr(path.find('.') + 1);
        if (!heard.contains(name)) throw Failure("a recording has no {}", name);
        return heard[name];
    }
    session.Boot();
    // Turns the path into a JSON pointer: "player.0" becomes "/player/0", the player's x.
    std::ranges::replace(path, '.', '/');
    const Json state = State(session);
    const Json::json_pointer pointer{"/" + path};
    if (state.contains(pointer)) return state[pointer];
    // State leaves out classes with no active component, so none is a count of 0 here and can be
    // compared. A name that belongs to no class gives 0 too.
    if (path.starts_with("components/")) return 0;
    throw std::runtime_error("the state has no " + path);
}

void DefineChecks(Interpreter& interpreter) {
    Session& session = interpreter.session;
    // Shared by the two handlers, which outlive this call. The values belong to no game, so they
    // last across `restart`.
    const auto kept = std::make_shared<std::map<std::string, Json>>();
    interpreter.Define("keep", 2, 2, [&session, kept](const Arguments& args) -> Json {
        // Stored with the "$" that `check` will look up, over any earlier value of that name. The
        // right side is evaluated first, so a path that throws leaves no entry behind.
        return {{"value", (*kept)["$" + args.Word(0)] = Field(session, args.Word(1))}};
    });
    interpreter.DefineAction("check", 3, 4, [&session, kept](const Arguments& args) {
        // A "$" word that was not kept is refused here; otherwise it would be compared as ordinary
        // text.
        const std::string& word = args.Word(2);
        if (word.starts_with('$') && !kept->contains(word))
            throw std::runtime_error("nothing is kept as " + word);
        // A word that parses as JSON takes that type, so 3 is a number and true a boolean.
        // Anything else, such as Home, is compared as the text itself.
        Json wanted = kept->contains(word) ? kept->at(word) : Json::parse(word, nullptr, false);
        if (wanted.is_discarded()) wanted = word;
        // The fourth word is added to the wanted value. After `keep coins prefs.coins` at 100,
        // `check prefs.coins == $coins 50` wants 150. The sum is a double, which still equals the
        // integer 150.
        if (args.Has(3)) {
            if (!wanted.is_number()) throw std::runtime_error(word + " is not a number");
            wanted = wanted.get<double>() + args.Number(3);
        }
        Compare(args.Word(0), Field(session, args.Word(0)), args.Word(1), wanted);
    });
    interpreter.DefineAction("expect", 3, 3, [&session](const Arguments& args) {
        const Json value = StoredInteger(session, args.Word(0));
        // Without this, `!=` would hold for a key that was never written.
        if (value.is_null()) throw Failure("{} was never written", args.Word(0));
        Compare(args.Word(0), value, args.Word(1), args.Integer(2));
    });
}

void DefineLogCommands(Interpreter& interpreter) {
    // Refers to the session's own list, which keeps growing. The place reached is kept as an
    // index, because an iterator would not survive the list's reallocation.
    const auto& lines = interpreter.session.LogLines();
    const auto read = std::make_shared<std::size_t>(0);
    // Answers the lines since the last `log` and moves the mark past them.
    interpreter.Define("log", 0, 0, [&lines, read](const Arguments&) -> Json {
        Json list = Json::array();
        for (; *read < lines.size(); ++*read) {
            list.push_back({{"level", Log::NameOf(lines[*read].level)}, {"text", lines[*read].text}});
        }
        return {{"lines", list}};
    });
    // Searches the lines that `log` has not answered yet and leaves the mark alone, so several
    // checks can look at the same lines.
    interpreter.DefineAction("logged", 1, 1, [&lines, read](const Arguments& args) {
        const auto holdsText = [&](const Log::Line& line) {
            return line.text.find(args.Word(0)) != line.text.npos;
        };
        if (std::none_of(lines.begin() + std::ptrdiff_t(*read), lines.end(), holdsText)) {
            throw Failure("\"{}\" was not logged", args.Word(0));
        }
    });
}

}  // namespace

void DefineQueryCommands(Interpreter& interpreter) {
    Session& session = interpreter.session;
    interpreter.Define("state", 0, 0, [&](const Arguments&) {
        session.Boot();
        return State(session);
    });
    // `until` and `gone` are one wait with opposite conditions, and both answer how long it took.
    interpreter.Define("until", 3, 3, [&](const Arguments& args) { return WaitUntil(session, args, true); });
    interpreter.Define("gone", 3, 3, [&](const Arguments& args) { return WaitUntil(session, args, false); });
    interpreter.Define("get", 1, 1, [&](const Arguments& args) -> Json {
        return {{"value", StoredInteger(session, args.Word(0))}};
    });
    interpreter.DefineAction("legible", 0, 1, [&](const Arguments& args) {
        if (args.Has(0) && args.Word(0) != "copies")
            throw Failure("expected copies, not \"{}\"", args.Word(0));
        // The only word accepted is "copies", so its presence alone is the setting.
        CheckLegible(session, args.Has(0));
    });
    // Beside the state, not in it, so that nothing that reads the state finds each text twice.
    interpreter.Define("textRects", 0, 0, [&](const Arguments&) -> Json {
        session.Boot();
        return {{"textRects", TextRects()}};
    });
    DefineChecks(interpreter);
    DefineLogCommands(interpreter);
}

}  // namespace brawn::playtest
