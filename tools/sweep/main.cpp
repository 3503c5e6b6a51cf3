// Drags the player hard every way from points all over the town and the beach, as a player with a heavy thumb
// would, and fails wherever he ends outside the ground that he may walk on or cannot turn back.

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "content/stages/beach_plan.h"
#include "content/stages/town_plan.h"
#include "framework/world/sandbox_origin.h"
#include "monkey/player.h"

namespace brawn::sweep {
namespace {

using monkey::Json;
using monkey::Player;

struct Rect {
    Vec2 min, max;
    bool Holds(Vec2 point) const {
        return glm::all(glm::greaterThan(point, min) && glm::lessThan(point, max));
    }
};

Rect Around(const town::Plot& plot) {
    return {plot.center - plot.size / 2.0f, plot.center + plot.size / 2.0f};
}

/// One map: how to get there from a launch, where he may be, and where the drags start.
struct Map {
    const char* name;
    /// The component that only this map has.
    const char* sign;
    /// Steps before the launch, and after it.
    std::vector<std::string> before, arrival;
    Rect ground;
    /// Inside the ground, but fenced off.
    std::vector<Rect> closed;
    /// Where the drags start; all of the ground if none.
    std::vector<Rect> starts;

    bool IsWalkable(Vec2 point) const {
        return ground.Holds(point) &&
               std::ranges::none_of(closed, [&](const Rect& r) { return r.Holds(point); });
    }
};

std::vector<Map> Maps() {
    const Vec2 start{kPlayerStart.x, kPlayerStart.z};
    const Rect town{town::kMin, town::kMax};
    const std::vector<Rect> patches{Around(town::kBenchPatch), Around(town::kFarmPatch)};
    // The bench's yard stands open; only the farm is fenced off until it is paid.
    return {
        {.name = "town", .sign = "PortalBeach", .ground = town, .closed = {Around(town::kFarmPatch)}},
        {.name = "town, its patches paid",
         .sign = "PortalBeach",
         .before = {"include unlocked.steps"},
         .ground = town,
         .starts = patches},
        {.name = "beach",
         .sign = "PortalSandbox",
         .arrival = {"include to_beach.steps"},
         .ground = {start + Vec2{beach::kBack, -beach::kHalfWidth},
                    start + Vec2{beach::kPaddleLimit, beach::kHalfWidth}}},
    };
}

/// The drags start a few steps in from each edge.
constexpr float kInset = 4;
/// Far enough that a drag hits walls, and near enough that the points between two drags are not missed.
constexpr float kDefaultSpacing = 12;
/// He stands on the ground, not on what stands there, and never in it.
constexpr float kHeightTolerance = 0.3f;

// The finger lands in the middle of the screen, which the home screen keeps clear, and goes this far.
constexpr Vec2 kScreen{540, 960};
constexpr Vec2 kThumb = kScreen / 2.0f;
constexpr float kReach = 120;
/// Time enough to cross a plot and lean on what stands at its far side.
constexpr double kPushSeconds = 2;
constexpr double kTurnSeconds = 1;
/// Turned back, he gets at least this far, whatever he meets on the way; running free he would cover 15.
/// Less, and he is wedged, as in a gap only as wide as he is.
constexpr float kLeastTurn = 0.5f;

struct Pose {
    Vec2 ground;
    float height;
};

struct Shard {
    const Map* map;
    std::vector<Vec2> points;
};

class Sweeper {
public:
    Sweeper(const std::filesystem::path& playtest, const std::filesystem::path& steps, const Map& map,
            const std::filesystem::path& errors)
        : player_(playtest, {}, errors), steps_(steps), map_(map) {}

    void Run(const std::vector<Vec2>& points) {
        Arrive();
        for (const Vec2 point : points) {
            Send(fmt::format("goto {} {}", point.x, point.y), false);
            for (int way = 0; way < 8; ++way) Drag(point, way);
        }
        player_.Finish();
    }

    std::vector<std::string> failures;
    int drags = 0;
    int interrupted = 0;

private:
    Json Send(const std::string& command, bool mustSucceed = true) {
        Json answer = player_.Send(command);
        if (mustSucceed && !answer["ok"].get<bool>())
            throw std::runtime_error(fmt::format("{} failed: {}", command, answer.value("error", "")));
        return answer;
    }

    void Arrive() {
        for (const std::string& step : map_.before) Send(Included(step));
        for (const char* step : {"set ADS_KEY 0", "include returning.steps"}) Send(Included(step));
        for (const std::string& step : map_.arrival) Send(Included(step));
    }

    std::string Included(const std::string& command) const {
        if (!command.starts_with("include ")) return command;
        return fmt::format("include {}", (steps_ / command.substr(8)).string());
    }

    /// Where he is, or nothing when something has taken him out of free roam or off the map.
    std::optional<Pose> Look() {
        const Json state = Send("state");
        const bool free = state["canMove"].get<bool>() && state["ad"].is_null() &&
                          state["player"].is_array() && state["screen"] == "DefaultMainMenu" &&
                          state["components"].contains(map_.sign);
        if (!free) return std::nullopt;
        const Json& at = state["player"];
        return Pose{{at[0].get<float>(), at[2].get<float>()}, at[1].get<float>()};
    }

    // Whatever he walked into (a station, a date, a video offer) is another test's business.
    void StartAgain(Vec2 point) {
        ++interrupted;
        Send("up", false);
        Send("restart");
        Send(Included("include to_home.steps"));
        for (const std::string& step : map_.arrival) Send(Included(step));
        Send(fmt::format("goto {} {}", point.x, point.y), false);
    }

    void Drag(Vec2 point, int way) {
        const float angle = float(way) * kPi / 4;
        const Vec2 screen{std::cos(angle), std::sin(angle)};
        const auto finger = [](Vec2 towards) {
            const Vec2 at = kThumb + Vec2{towards.x, -towards.y} * kReach;
            return fmt::format("{:.0f} {:.0f}", at.x, at.y);
        };
        const char* names[]{"right", "up and right",  "up",   "up and left",
                            "left",  "down and left", "down", "down and right"};
        const std::string what = fmt::format("{}: from near ({:.0f}, {:.0f}), dragged {}", map_.name, point.x,
                                             point.y, names[way]);

        if (!Look()) return StartAgain(point);
        ++drags;
        Send(fmt::format("down {}", finger({0, 0})));
        Send(fmt::format("move {}", finger(screen)));
        Send(fmt::format("wait {}", kPushSeconds));
        const std::optional<Pose> pushed = Look();
        if (!pushed) return StartAgain(point);
        bool faulty = Fault(what, *pushed);
        if (!faulty) {
            // The finger turns round without lifting.
            Send(fmt::format("move {}", finger(-screen)));
            Send(fmt::format("wait {}", kTurnSeconds));
            const std::optional<Pose> back = Look();
            if (!back) return StartAgain(point);
            const float went = glm::distance(back->ground, pushed->ground);
            if (went < kLeastTurn) {
                failures.push_back(
                    fmt::format("{}: at ({:.1f}, {:.1f}) he could not turn back, and went {:.1f}", what,
                                pushed->ground.x, pushed->ground.y, went));
                faulty = true;
            }
            faulty = Fault(what + ", then back", *back) || faulty;
        }
        Send("up");
        if (!faulty) return;
        // From a fresh start, the next drags try the ground afresh.
        StartAgain(point);
        --interrupted;
    }

    // Records it if he is where he may not be.
    bool Fault(const std::string& what, const Pose& pose) {
        const char* fault = !map_.IsWalkable(pose.ground)                    ? "outside the ground"
                            : pose.height > kGroundHeight + kHeightTolerance ? "up in the air"
                            : pose.height < kGroundHeight - kHeightTolerance ? "under the ground"
                                                                             : nullptr;
        if (fault)
            failures.push_back(fmt::format("{}: he ended {} at ({:.1f}, {:.1f}, {:.1f})", what, fault,
                                           pose.ground.x, pose.height, pose.ground.y));
        return fault;
    }

    Player player_;
    std::filesystem::path steps_;
    const Map& map_;
};

/// A grid over each start, row by row and each row the other way from the last, so that the walks are short.
std::vector<Vec2> Points(const Map& map, float spacing) {
    std::vector<Vec2> points;
    const std::vector<Rect> starts = map.starts.empty() ? std::vector<Rect>{map.ground} : map.starts;
    for (const Rect& start : starts) {
        const Vec2 from = start.min + kInset, to = start.max - kInset;
        const int columns = int((to.x - from.x) / spacing) + 1;
        for (int row = 0; from.y + float(row) * spacing <= to.y; ++row) {
            for (int i = 0; i < columns; ++i) {
                const int column = row % 2 ? columns - 1 - i : i;
                const Vec2 point = from + Vec2{float(column), float(row)} * spacing;
                if (map.IsWalkable(point)) points.push_back(point);
            }
        }
    }
    return points;
}

int Main(int argc, char** argv) {
    CLI::App app{
        "Drags the sandbox player hard every way from all over both maps, and fails wherever he leaves "
        "the ground that he may walk on, or cannot turn back.",
        "sweep"};
    std::filesystem::path playtest = "build/playtest";
    std::filesystem::path steps = "tests/journeys/common";
    std::filesystem::path out = "sweep-errors";
    float spacing = kDefaultSpacing;
    int jobs = 1;
    app.add_option("--playtest", playtest, "The playtest binary to drive")
        ->check(CLI::ExistingFile)
        ->capture_default_str();
    app.add_option("--steps", steps, "The journeys' shared steps")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    app.add_option("--spacing", spacing, "Between the points where drags start")->capture_default_str();
    app.add_option("--jobs", jobs, "Playtests run at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--out", out, "Folder for what the playtests write to standard error")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    std::filesystem::create_directories(out);

    // Each map in as many runs as there are jobs, each a stretch of its rows.
    const std::vector<Map> maps = Maps();
    std::vector<Shard> shards;
    for (const Map& map : maps) {
        const std::vector<Vec2> points = Points(map, spacing);
        for (int i = 0; i < jobs; ++i) {
            const auto begin = points.begin() + std::ptrdiff_t(points.size() * i / jobs);
            const auto end = points.begin() + std::ptrdiff_t(points.size() * (i + 1) / jobs);
            if (begin != end) shards.push_back({&map, {begin, end}});
        }
    }

    std::atomic<std::size_t> next = 0;
    std::mutex printing;
    int drags = 0, interrupted = 0, failed = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < shards.size();) {
            const Shard& shard = shards[index];
            const auto errors = out / fmt::format("{}-{}.txt", shard.map->name, index);
            std::vector<std::string> failures;
            int shardDrags = 0, shardInterrupted = 0;
            try {
                Sweeper sweeper{playtest, steps, *shard.map, errors};
                try {
                    sweeper.Run(shard.points);
                } catch (const std::exception& error) {
                    sweeper.failures.push_back(fmt::format("{}: {}", shard.map->name, error.what()));
                }
                failures = sweeper.failures;
                shardDrags = sweeper.drags;
                shardInterrupted = sweeper.interrupted;
            } catch (const std::exception& error) {
                failures.push_back(fmt::format("{}: {}", shard.map->name, error.what()));
            }
            const std::lock_guard lock{printing};
            for (const std::string& failure : failures) fmt::print("FAILED {}\n", failure);
            std::fflush(stdout);
            drags += shardDrags;
            interrupted += shardInterrupted;
            failed += int(failures.size());
        }
    };
    std::vector<std::jthread> workers;
    for (int i = 0; i < jobs; ++i) workers.emplace_back(work);
    workers.clear();

    fmt::print("{} drags, {} cut short by what he walked into, {} failed\n", drags, interrupted, failed);
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace brawn::sweep

int main(int argc, char** argv) try {
    return brawn::sweep::Main(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "sweep: {}\n", error.what());
    return 2;
}
