// A random player: it does what a careless thumb and an unlucky phone do, and watches for what must not
// happen.

#include "monkey/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <vector>

#include "monkey/player.h"

namespace brawn::monkey {
namespace {

constexpr const char* kHome = "DefaultMainMenu";
constexpr const char* kSecretButton = "DebugStartBtn";
// Game time that finger input has to bring the player back to free roam.
constexpr double kLongestWayHome = 300;
// Attempts for which a button that could not be pressed is passed over.
constexpr int kRefusalMemory = 6;
constexpr int kStepsBetweenInspections = 25;
// Looks at the clock in a row that find no time gone by, before the game counts as frozen.
constexpr int kLongestStandstill = 500;
// Free roam's object count may wander by this much, and a hundredth, before it counts as growth.
constexpr int kObjectSlack = 60;
constexpr int kParts = 5;
constexpr int kSamplesPerPart = 12;
constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;

// What the game logs as an error when consent is made to fail on purpose. Flaky ads and a lost network
// are not errors: the game copes with them in silence.
const std::vector<std::string> kConsentErrors = {
    "Failed to update consent information",
    "Failed to load consent form",
    "Failed to show consent form",
};

// The profile keys of somebody well into the game, with the least and the most each may hold. Such a
// player has won the levels that the challenges ask for.
struct Stored {
    const char* key;
    int lowest;
    int highest;
};
const std::vector<Stored> kAdvancedProfile = {
    {"Coins", 0, 2'000'000},       {"PlayerLevel", 0, 40},
    {"PlayerExperience", 0, 5000}, {"MorphValue", 0, 100},
    {"Power_Level_", 0, 40},       {"Stamina_Level_", 0, 40},
    {"Health_Level_", 0, 40},      {"Income_Level_", 0, 40},
    {"LeagueName", 0, 3},          {"TierWins", 0, 4},
    {"FightsWon", 0, 60},          {"TotalWins", 0, 120},
    {"FightNumber", 0, 30},        {"SlapNumber", 0, 20},
    {"SumoNumber", 0, 20},         {"ArmWreslteNumber", 0, 20},
    {"TwerkNumber", 0, 20},        {"PushUpProp_Level_", 0, 6},
    {"Bench_Level", 0, 6},         {"Current_Max_Level", 10, 30},
    {"Current_Player", 0, 6},      {"Current_Challanges", 0, 9},
    {"SumoTutShown", 0, 1},        {"SlapTutShown", 0, 1},
    {"UnlockingZoneHammer", 0, 1}, {"UnlockingZoneDance", 0, 1},
    {"UnlockingPatchBench", 0, 1}, {"UnlockingPatchFarm", 0, 1},
    {"UnlockingZoneSumo", 0, 1},   {"UnlockingZoneTwerk", 0, 1},
};

// What a player sets out to do through the menus: the buttons they look for, in whatever order they turn up,
// until they have pressed the last. Of a button marked `last`, only the last of that name will do: the
// challenges' card is the last of the modes, locked or not.
struct Errand {
    std::string button;
    bool last = false;
};
const std::vector<std::vector<Errand>> kErrands = {
    // A challenge: the modes, the challenges' card unlocked and opened, a challenge, the fighters' podiums.
    {{"GoToModeSelectionMenu"},
     {"LockedFunction", true},
     {"UnlockedFunction", true},
     {"ClickButton"},
     {"Fight"},
     {"StartFight"}},
    // A level, and the fighter who plays it.
    {{"GoToModeSelectionMenu"}, {"UnlockedFunction"}, {"ClickButton"}, {"GoForward"}, {"StartFight"}},
    // The fighters, their kits and head gear.
    {{"GoToPlayerSelectionMeu"}, {"OnCharacterSelect"}, {"ChangeKit"}, {"ChangeHeadGear"}, {"GoForward"}},
};
// The odds, at each look at free roam with nothing in mind, that the player thinks of an errand.
constexpr double kErrandOdds = 0.15;
// Game time that an errand is given before the player forgets it.
constexpr double kErrandSeconds = 240;
// Of the fights the monkey meets, the share it gives up at once and lets the opponent win.
constexpr double kGivingUp = 0.3;

// Components that the player can walk into, by the endings of their names.
bool IsDestination(const std::string& component) {
    static const std::regex destination{
        "(Controller|Zone|Collider|Pad|Bonus|Filler|Chest|Spot|Unlocking)$|^Portal"};
    static const std::regex notInTheWorld{"Ad|Camera|Animation|Menu|Manager|Movement"};
    return std::regex_search(component, destination) && !std::regex_search(component, notInTheWorld);
}

// What runs a gym mode, a cutscene, a date or a mini-game in the town, which have no screen of their own.
// The pause and the punching mini-game's cards are drawn over a fight, not as the hub's screen.
bool IsActivity(const std::string& component) {
    return component.ends_with("Mode") || component.ends_with("Cutscene") ||
           component.ends_with("CutScene") || component == "DateController" ||
           component == "DefaultPauseScreen" || component.starts_with("MiniGameModule") ||
           component == "MiniGameTitleCard";
}

// How much a button looks like a way back, from 0 (not at all) to 3 (at once); -1 for one that leads
// nowhere a player would go to get home: the banner's ad and the developers' secret button.
int WayBack(const std::string& button) {
    if (button == "BannerExpand" || button == kSecretButton) return -1;
    static const std::regex leave{"exit|home|main|back|close|thank|refuse|later|skip|giveup",
                                  std::regex::icase};
    static const std::regex settle{"claim|collect|continue|next|ok$|done|confirm|yes|tryagain|restart|accept",
                                   std::regex::icase};
    static const std::regex pause{"pause", std::regex::icase};
    static const std::regex offer{"^show|watch|ad$|^ad|2x|resume|debug|expand", std::regex::icase};
    if (std::regex_search(button, offer) && !std::regex_search(button, leave)) return 0;
    if (std::regex_search(button, leave)) return 3;
    if (std::regex_search(button, settle)) return 2;
    if (std::regex_search(button, pause)) return 1;
    return 0;
}

std::string Number(double value) {
    return fmt::format("{:.1f}", value);
}

struct Button {
    std::string name;
    int ordinal;
    int x;
    int y;
};

/// The checks that a failing script ends with, and why.
struct Fault {
    std::string reason;
    std::vector<std::string> checks;
};

class Monkey {
public:
    Monkey(const Options& options, std::uint64_t seed) : options_(options), random_(seed) {
        result_.seed = seed;
        result_.digest = 0xcbf29ce484222325;
        name_ = fmt::format("monkey-{}", seed);
        char folder[] = "/tmp/brawn-monkey-XXXXXX";
        if (!mkdtemp(folder)) throw std::runtime_error("cannot make a temporary folder");
        work_ = folder;
    }

    ~Monkey() {
        std::error_code ignored;
        std::filesystem::remove_all(work_, ignored);
    }

    Result Play() {
        std::filesystem::create_directories(options_.out);
        const std::filesystem::path sending = options_.out / (name_ + ".partial");
        sending_.open(sending);
        try {
            ChooseServices();
            player_.emplace(options_.playtest,
                            std::vector<std::string>{"--services", ServicesFile().string()},
                            work_ / "errors.txt");
            // So that the script, replayed under --strict, lets them pass too.
            for (const std::string& text : tolerated_) Send(fmt::format("tolerate \"{}\"", text));
            PrepareProfile();
            Send("ads manual");
            double nextWayHome = Between(60, 300);
            for (int step = 0; Clock() < options_.seconds; ++step) {
                Step(Look());
                if (step % kStepsBetweenInspections == 0) Inspect();
                if (Clock() >= nextWayHome) {
                    GoHome();
                    nextWayHome = Clock() + Between(120, 480);
                }
            }
            GoHome();
            Inspect();
            player_->Finish();
            CheckSanitizers();
        } catch (const Fault& fault) {
            Record(fault);
        } catch (const Json::exception& error) {
            Record({fmt::format("playtest answered in an unexpected shape: {}", error.what()), {}});
        } catch (const Crash& crash) {
            Record({SanitizerReport().value_or(fmt::format("{}: {}", crash.what(), LastError())), {}});
        }
        sending_.close();
        std::filesystem::remove(sending);
        return result_;
    }

private:
    // Randomness, drawn in the same way on every machine.
    std::uint64_t Below(std::uint64_t count) { return random_() % count; }
    bool Chance(double odds) { return static_cast<double>(random_() >> 11) * 0x1.0p-53 < odds; }
    double Between(double low, double high) {
        return std::round((low + (high - low) * static_cast<double>(random_() >> 11) * 0x1.0p-53) * 10) / 10;
    }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

    Json Send(const std::string& command) {
        ++result_.commands;
        transcript_.push_back(command);
        sending_ << command << std::endl;
        Json answer = player_->Send(command);
        const std::string text = answer.dump();
        for (const char byte : text)
            result_.digest = (result_.digest ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
        // A command that failed is replayed as one that must fail, so that the script runs on past it.
        if (answer["ok"] == false) transcript_.back() = "refuse " + command;
        // The game was quit, as the back key on the home screen may: the player opens it again.
        if (answer.value("error", std::string{}).find("the game has quit") != std::string::npos) Relaunch();
        return answer;
    }

    bool Try(const std::string& command) { return Send(command)["ok"] == true; }

    // Fails when game time has stood still for many looks in a row: nothing a finger does moves it on.
    double Clock() {
        const double seconds = Send("clock")["seconds"].get<double>();
        stillLooks_ = seconds > result_.seconds ? 0 : stillLooks_ + 1;
        if (stillLooks_ > kLongestStandstill) {
            throw Fault{
                fmt::format("game time stood still at {} s for {} looks", seconds, kLongestStandstill), {}};
        }
        return result_.seconds = seconds;
    }

    Json Look() {
        Json state = Send("state");
        if (state["ok"] != true)
            throw Crash("playtest could not look: " + state.value("error", std::string{}));
        const std::string screen =
            state["screen"].is_string() ? state["screen"].get<std::string>() : "(none)";
        ++result_.screens[screen];
        ++result_.gamePlays[state["gamePlay"].get<std::string>()];
        for (const auto& [component, count] : state["components"].items()) {
            if (IsActivity(component)) ++result_.activities[component];
        }
        if (InFreeRoam(state)) SampleObjects(state);
        return state;
    }

    static bool InFreeRoam(const Json& state) {
        return state["screen"] == kHome && state["canMove"] == true && state["ad"].is_null();
    }

    std::vector<Button> Buttons(const Json& state) {
        std::vector<Button> buttons;
        std::map<std::string, int> seen;
        for (const Json& button : state["buttons"]) {
            const std::string name = button["name"];
            const int ordinal = seen[name]++;
            if (button["enabled"] == true) buttons.push_back({name, ordinal, button["x"], button["y"]});
        }
        return buttons;
    }

    // A name with a space, as some of the developers' panel has, stands in quotes.
    std::string Press(const Button& button) {
        const std::string name =
            button.name.find(' ') == std::string::npos ? button.name : fmt::format("\"{}\"", button.name);
        return button.ordinal == 0 ? "press " + name : fmt::format("press {} {}", name, button.ordinal);
    }

    // The phone and its providers: every ad kind is drawn, mostly flaky; sometimes consent fails or the
    // phone is a poor one.
    void ChooseServices() {
        Json ads = Json::object();
        for (const char* kind : {"interstitial", "rewarded", "app_open", "banner"}) {
            static const std::vector<std::string> behaviours{"flaky", "flaky",   "flaky",     "fill",
                                                             "fill",  "no_fill", "show_fails"};
            ads[kind] = Pick(behaviours);
        }
        services_ = {{"ads", ads}};
        if (Chance(0.1)) {
            services_["consent"] = "error";
            tolerated_ = kConsentErrors;
        }
        if (Chance(0.2)) {
            services_["device"] = {{"memory_mb", Pick(std::vector<int>{1024, 2048, 8192})},
                                   {"battery", Pick(std::vector<double>{0.05, 0.5, 1.0})}};
        }
    }

    std::filesystem::path ServicesFile() {
        const std::filesystem::path file = work_ / (name_ + ".json");
        std::ofstream{file} << services_.dump(4) << "\n";
        return file;
    }

    // A first launch, a later one, or somebody far into the game, all before the game boots.
    void PrepareProfile() {
        const std::uint64_t kind = Below(5);
        if (kind < 2) {
            result_.profile = "new";
            return;
        }
        Send("set GoogleAppTracking 1");
        Send("set ConsentAnswer 1");
        Send("set Turtorialplayed 2");
        Send("set GamePlayed 1");
        if (kind == 2) {
            result_.profile = "returning";
            return;
        }
        result_.profile = "advanced";
        for (const auto& [key, lowest, highest] : kAdvancedProfile) {
            if (Chance(0.75))
                Send(fmt::format("set {} {}", key,
                                 lowest + Below(static_cast<std::uint64_t>(highest - lowest + 1))));
        }
    }

    void Step(const Json& state) {
        if (!state["ad"].is_null()) {
            Send(Chance(0.6) ? "ad finish" : "ad skip");
            return;
        }
        const std::vector<Button> buttons = Buttons(state);
        const bool freeRoam = state["canMove"] == true;
        const bool inBattle = state["gamePlay"] != "MainMenu";
        // Each fight is fought, or given up from the start and left to the opponent.
        if (inBattle && !inBattle_) givingUp_ = Chance(kGivingUp);
        inBattle_ = inBattle;
        const bool fighting = inBattle && !givingUp_;
        const bool passive = inBattle && givingUp_;
        if (errand_.empty() && freeRoam && Chance(kErrandOdds)) {
            errand_ = Pick(kErrands);
            errandEnds_ = result_.seconds + kErrandSeconds;
        }
        if (!errand_.empty() && result_.seconds > errandEnds_) errand_.clear();
        const auto errandButtons = ErrandButtons(buttons);
        // A fight given up is mostly waited out, with a press now and then for whatever the game asks.
        const double press = buttons.empty() ? 0 : passive ? 8 : 40;
        const double mash = fighting ? 25 : passive ? 0 : 4;
        const double drag = freeRoam ? 8 : passive ? 0 : 3;
        const std::vector<std::pair<double, void (Monkey::*)(const Json&, const std::vector<Button>&)>>
            actions{
                {errandButtons.empty() ? 0 : 250, &Monkey::PursueErrand},
                {press, &Monkey::PressOne},
                {passive ? 0 : press / 10, &Monkey::PressTwo},
                {freeRoam ? 20 : 0, &Monkey::WalkSomewhere},
                {passive ? 0 : 6, &Monkey::TapAnywhere},
                {mash, &Monkey::Mash},
                {drag, &Monkey::Drag},
                {passive ? 30 : 8, &Monkey::Idle},
                {2, &Monkey::Back},
                {1, &Monkey::Leave},
                {1, &Monkey::ToggleNetwork},
                {0.5, &Monkey::Knock},
                {0.1, &Monkey::Restart},
            };
        double total = 0;
        for (const auto& [weight, action] : actions) total += weight;
        double roll = Between(0, total);
        for (const auto& [weight, action] : actions) {
            if ((roll -= weight) < 0 || action == actions.back().second) {
                (this->*action)(state, buttons);
                return;
            }
        }
    }

    // After a tap, as often as not only a tick or two, so that the next one lands in the middle of what the
    // first began.
    void Pause() {
        if (Chance(0.4)) {
            if (const std::uint64_t ticks = Below(6))
                Send(fmt::format("wait {:.4f}", static_cast<double>(ticks) / 60));
            return;
        }
        Send("wait " + Number(Between(0.1, 1.5)));
    }

    // The buttons on the way to what the player set out to do.
    std::vector<Button> ErrandButtons(const std::vector<Button>& buttons) const {
        std::vector<Button> wanted;
        for (const Button& button : buttons) {
            const auto step = std::ranges::find(errand_, button.name, &Errand::button);
            if (step == errand_.end()) continue;
            const auto later = [&](const Button& other) {
                return other.name == button.name && other.ordinal > button.ordinal;
            };
            if (!step->last || std::ranges::none_of(buttons, later)) wanted.push_back(button);
        }
        return wanted;
    }

    void PursueErrand(const Json&, const std::vector<Button>& buttons) {
        const std::vector<Button> wanted = ErrandButtons(buttons);
        const Button& button = Pick(wanted);
        if (Try(Press(button))) {
            if (button.name == errand_.back().button) errand_.clear();
        } else {
            // Something is in the way: the player closes it.
            std::vector<Button> closers;
            for (const Button& other : buttons) {
                if (WayBack(other.name) == 3) closers.push_back(other);
            }
            if (!closers.empty()) Send(Press(Pick(closers)));
        }
        Pause();
    }

    void PressOne(const Json&, const std::vector<Button>& buttons) {
        Send(Press(Pick(buttons)));
        Pause();
    }

    // Two taps a couple of ticks apart: the same button twice, or two at once.
    void PressTwo(const Json&, const std::vector<Button>& buttons) {
        const Button& first = Pick(buttons);
        const Button& second = Chance(0.5) ? first : Pick(buttons);
        for (const Button* button : {&first, &second}) {
            Send(fmt::format("down {} {}", button->x, button->y));
            Send("up");
        }
        Pause();
    }

    // The secret knock on the header's corner that opens the developers' panel.
    void Knock(const Json&, const std::vector<Button>& buttons) {
        if (std::ranges::find(buttons, std::string{kSecretButton}, &Button::name) == buttons.end()) return;
        Send(fmt::format("repeat 10 press {}", kSecretButton));
    }

    void WalkSomewhere(const Json& state, const std::vector<Button>&) {
        std::vector<std::pair<std::string, int>> places;
        for (const auto& [component, count] : state["components"].items()) {
            if (IsDestination(component)) places.emplace_back(component, count.get<int>());
        }
        if (places.empty()) return Drag(state, {});
        const auto& [component, count] = Pick(places);
        const std::uint64_t ordinal = Below(static_cast<std::uint64_t>(count));
        // Having walked there, the player often stays long enough for a pad to fill.
        if (Try(ordinal == 0 ? "walk " + component : fmt::format("walk {} {}", component, ordinal)) &&
            Chance(0.6))
            Send("wait " + Number(Between(0.5, 5)));
    }

    void TapAnywhere(const Json&, const std::vector<Button>&) {
        Send(fmt::format("tap {} {}", Below(kScreenWidth), Below(kScreenHeight)));
    }

    void Mash(const Json&, const std::vector<Button>&) {
        Send(fmt::format("mash {} {} {} {}", Below(kScreenWidth),
                         kScreenHeight / 4 + Below(kScreenHeight / 2), 2 + Below(8),
                         Number(Between(0.5, 6))));
    }

    void Drag(const Json&, const std::vector<Button>&) {
        int x = static_cast<int>(kScreenWidth / 4 + Below(kScreenWidth / 2));
        int y = static_cast<int>(kScreenHeight / 4 + Below(kScreenHeight / 2));
        Send(fmt::format("down {} {}", x, y));
        for (std::uint64_t moves = 1 + Below(6); moves > 0; --moves) {
            x = std::clamp(x + static_cast<int>(Below(161)) - 80, 0, kScreenWidth - 1);
            y = std::clamp(y + static_cast<int>(Below(161)) - 80, 0, kScreenHeight - 1);
            Send(fmt::format("move {} {}", x, y));
            Send("wait " + Number(Between(0.1, 2)));
        }
        Send("up");
    }

    void Idle(const Json&, const std::vector<Button>&) { Send("wait " + Number(Between(0.5, 12))); }

    void Back(const Json&, const std::vector<Button>&) { Send("key Escape"); }

    // To the background and back, now and then for long enough to be given a welcome-back gift; or the
    // clock set back meanwhile.
    void Leave(const Json&, const std::vector<Button>&) {
        const double seconds = Pick(std::vector<double>{3, 30, 400, 4000, 30'000, 90'000});
        Send((Chance(0.1) ? "rewind " : "suspend ") + Number(seconds));
    }

    void ToggleNetwork(const Json&, const std::vector<Button>&) {
        offline_ = !offline_;
        Send(offline_ ? "online 0" : "online 1");
    }

    void Restart(const Json&, const std::vector<Button>&) { Relaunch(); }

    void Relaunch() {
        Send("restart");
        objectSamples_.clear();
    }

    // The log, the balance and the sanitizers.
    void Inspect() {
        const Json lines = Send("log")["lines"];
        for (const Json& line : lines) {
            if (line["level"] != "error") continue;
            const std::string text = line["text"];
            const auto explains = [&](const std::string& cause) {
                return text.find(cause) != std::string::npos;
            };
            if (std::ranges::none_of(tolerated_, explains))
                throw Fault{"the game logged an error: " + text, {}};
        }
        const Json coins = Send("get Coins")["value"];
        if (coins.is_number() && coins.get<long long>() < 0) {
            throw Fault{fmt::format("the balance is {} coins", coins.get<long long>()),
                        {"expect Coins >= 0"}};
        }
        CheckSanitizers();
    }

    std::optional<std::string> SanitizerReport() const {
        const std::string errors = player_ ? player_->Errors() : std::string{};
        for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}) {
            if (const auto at = errors.find(mark); at != std::string::npos) {
                return "a sanitizer reported: " + errors.substr(at, 600);
            }
        }
        return std::nullopt;
    }

    // The last line that playtest wrote to its standard error: what the game said as it died.
    std::string LastError() const {
        std::string errors = player_ ? player_->Errors() : std::string{};
        while (!errors.empty() && errors.back() == '\n') errors.pop_back();
        return errors.substr(errors.rfind('\n') + 1);
    }

    void CheckSanitizers() const {
        if (const auto report = SanitizerReport()) throw Fault{*report, {}};
    }

    // As a player would: the ad's own buttons, any button that looks like a way back, the back key, a drag, a
    // mash, or waiting. Fails when none of it brings back free roam in time.
    void GoHome() {
        errand_.clear();
        // The phone comes back online first: that is no part of what a finger can do.
        if (offline_) ToggleNetwork({}, {});
        const double deadline = Clock() + kLongestWayHome;
        std::map<std::string, int> refused;
        for (int attempt = 0;; ++attempt) {
            const Json state = Look();
            if (InFreeRoam(state)) return;
            if (Clock() > deadline) {
                throw Fault{fmt::format("finger input found no way back to free roam in {} s, from {} in {}",
                                        kLongestWayHome, state["screen"].dump(), state["gamePlay"].dump()),
                            {fmt::format("check screen == {}", kHome), "check canMove == true"}};
            }
            if (!state["ad"].is_null()) {
                Send(attempt % 3 == 2 ? "ad skip" : "ad finish");
                continue;
            }
            // A button that turned out to be covered is left alone for a while.
            std::vector<Button> ways;
            std::vector<Button> others;
            int best = 1;
            for (const Button& button : Buttons(state)) {
                const auto refusal = refused.find(button.name);
                if (refusal != refused.end() && attempt - refusal->second < kRefusalMemory) continue;
                const int rank = WayBack(button.name);
                if (rank < 0) continue;
                if (rank < best) {
                    others.push_back(button);
                    continue;
                }
                if (rank > best) {
                    others.insert(others.end(), ways.begin(), ways.end());
                    ways.clear();
                }
                best = rank;
                ways.push_back(button);
            }
            // Otherwise whatever is on offer, in case the screen wants something done before it lets go; but
            // now and then the screen itself, as a lesson that says "keep on tapping" wants.
            if (!ways.empty() || (!others.empty() && attempt % 3 != 2)) {
                const bool onward = ways.empty() || (!others.empty() && attempt % 4 == 3);
                const Button& button = Pick(onward ? others : ways);
                if (!Try(Press(button))) refused[button.name] = attempt;
                Send("wait 1");
                continue;
            }
            switch (attempt % 4) {
                case 0: Send("key Escape"); break;
                case 1: Drag(state, {}); break;
                case 2: Mash(state, {}); break;
                default: Send("wait 5"); break;
            }
        }
    }

    // Every look at free roam is a sample. The world holds the same things each time round, give or take a
    // few walkers and sparks, so the fewest of many looks is steady. A panel that is built the first time it
    // is opened, and kept, adds a step or two; what leaks keeps growing, so it is growth from each fifth of
    // the samples to the next that counts.
    void SampleObjects(const Json& state) {
        std::string place;
        for (const auto& [component, count] : state["components"].items()) {
            if (component.starts_with("Portal")) place += component + " ";
        }
        std::vector<int>& samples = objectSamples_[place];
        samples.push_back(state["objects"].get<int>());
        const auto part = std::ssize(samples) / kParts;
        if (part < kSamplesPerPart) return;
        std::vector<int> fewest;
        for (auto end = samples.end() - kParts * part; end != samples.end(); end += part) {
            fewest.push_back(*std::min_element(end, end + part));
        }
        const auto grew = [](int from, int to) { return to > from + kObjectSlack + from / 100; };
        if (std::ranges::adjacent_find(fewest, std::not_fn(grew)) == fewest.end()) {
            throw Fault{
                fmt::format("free roam keeps growing: at least {} objects", fmt::join(fewest, ", then ")),
                {fmt::format("check objects <= {}",
                             fewest[kParts - 2] + kObjectSlack + fewest[kParts - 2] / 100)}};
        }
    }

    void Record(const Fault& fault) {
        result_.failure = fault.reason;
        result_.script = options_.out / (name_ + ".play");
        std::ofstream script{result_.script};
        script << fmt::format("# The monkey, seed {}, {} profile, after {:.0f} game seconds:\n#   {}\n",
                              result_.seed, result_.profile, result_.seconds,
                              fault.reason.substr(0, fault.reason.find('\n')));
        script << fmt::format("# Replay: playtest --strict --services {}.json {}.play\n", name_, name_);
        for (const std::string& line : transcript_) script << line << "\n";
        for (const std::string& line : fault.checks) script << line << "\n";
        std::ofstream{options_.out / (name_ + ".json")} << services_.dump(4) << "\n";
        if (player_) std::ofstream{options_.out / (name_ + ".stderr")} << player_->Errors();
    }

    const Options& options_;
    std::mt19937_64 random_;
    std::string name_;
    std::filesystem::path work_;
    Json services_;
    std::vector<std::string> tolerated_;
    bool offline_ = false;
    bool inBattle_ = false;
    bool givingUp_ = false;
    std::vector<Errand> errand_;
    double errandEnds_ = 0;
    std::optional<Player> player_;
    std::vector<std::string> transcript_;
    // The commands so far, as they go: what a seed that takes too long, or is stopped, was doing.
    std::ofstream sending_;
    std::map<std::string, std::vector<int>> objectSamples_;
    int stillLooks_ = 0;
    Result result_;
};

}  // namespace

Result PlaySeed(const Options& options, std::uint64_t seed) {
    return Monkey{options, seed}.Play();
}

}  // namespace brawn::monkey
