// Setting a fight up, and reading one.

#include <fmt/format.h>

#include "framework/config/character_info.h"
#include "framework/fight/sim/fight_rules.h"
#include "framework/fight/sim/fight_sim.h"

namespace brawn {
namespace {

constexpr Fix64 kBagDistance = 4.7f;
// Life is summed and scaled in fixed point, whose whole part ends at 2^31: keep well clear of it.
constexpr int kMostLifePoints = 1'000'000'000;

// The place of a name is the value of its BasicMoveReference, so the order must follow the enum.
// The assert below compares only the counts, and would not notice two names swapped.
constexpr std::string_view kBasicMoveNames[] = {
    "idle",         "moveForward",     "moveBack",    "blockingHighPose", "blockingHighHit",
    "jumpStraight", "jumpBack",        "jumpForward", "parryHigh",        "getHitHigh",
    "getHitLow",    "getHitKnockBack", "fallDown"};
static_assert(std::size(kBasicMoveNames) == static_cast<std::size_t>(BasicMoveReference::fallDown) + 1);

// Takes only what lasts the whole fight; current life and gauges are filled from it by ResetRound.
// Life of 0 is raised to 1, and 2'000'000'000 is cut to 1'000'000'000.
void TakeStats(FighterState& fighter, const CharacterInfo& info) {
    fighter.lifePoints = std::clamp(info.lifePoints, 1, kMostLifePoints);
    fighter.baseDamage = info.baseDamage;
    fighter.maxGaugePoints = info.maxGaugePoints;
}

// Starts from a blank fighter and copies over what must outlast a round, so moves, stun, buffers
// and speeds fall back to their defaults. A new field that has to survive a reset must be copied
// here too.
FighterState Rested(const FighterState& fighter, Fix64 x, int facing) {
    FighterState rested;
    rested.lifePoints = rested.currentLifePoints = fighter.lifePoints;
    rested.baseDamage = fighter.baseDamage;
    rested.maxGaugePoints = fighter.maxGaugePoints;
    rested.currentGaugesPoints.fill(fighter.maxGaugePoints);
    rested.isFixed = fighter.isFixed;
    // Carried on rather than restarted, so that the count still rises when an idle fighter is put
    // back to idle.
    rested.actionCount = fighter.actionCount + 1;
    rested.x = x;
    rested.facing = facing;
    return rested;
}

struct Lines {
    std::string text;
    std::string prefix;

    void Add(std::string_view name, const auto& value) {
        text += fmt::format("{}{}: {}\n", prefix, name, value);
    }
    // For a Fix64 this plain overload wins over the template, and the string that it makes then
    // goes to the template.
    void Add(std::string_view name, Fix64 value) { Add(name, value.ToString()); }
};

void Describe(const FighterState& fighter, const MoveSet& moves, Lines& lines) {
    // Moves are written by name, not by place. The test comes first because kNoMove is -1 and no
    // valid index.
    const auto nameOf = [&](int move) {
        return move == FighterState::kNoMove ? std::string("none") : moves.moves[move].moveName;
    };
    lines.Add("lifePoints", fighter.lifePoints);
    lines.Add("baseDamage", fighter.baseDamage);
    lines.Add("maxGaugePoints", fighter.maxGaugePoints);
    lines.Add("isFixed", fighter.isFixed);
    lines.Add("currentLifePoints", fighter.currentLifePoints);
    for (int gauge = 0; gauge < FighterState::kGaugeCount; ++gauge) {
        lines.Add(fmt::format("currentGaugesPoints[{}]", gauge), fighter.currentGaugesPoints[gauge]);
    }
    lines.Add("isDead", fighter.isDead);
    lines.Add("stunnedIdle", fighter.stunnedIdle);
    lines.Add("x", fighter.x);
    lines.Add("y", fighter.y);
    lines.Add("facing", fighter.facing);
    lines.Add("riseSpeed", fighter.riseSpeed);
    lines.Add("airSpeed", fighter.airSpeed);
    lines.Add("slide", fighter.slide);
    lines.Add("victimOf", nameOf(fighter.victimOf));
    lines.Add("currentMove", nameOf(fighter.currentMove));
    lines.Add("basicMove", kBasicMoveNames[static_cast<int>(fighter.basicMove)]);
    lines.Add("frame", fighter.frame);
    lines.Add("actionCount", fighter.actionCount);
    lines.Add("hitsDone", fighter.hitsDone);
    lines.Add("storedMove", nameOf(fighter.storedMove));
    lines.Add("stun", fighter.stun);
    lines.Add("comboHits", fighter.comboHits);
    lines.Add("previousInputs", fighter.previousInputs);
    lines.Add("bufferedButton", fighter.bufferedButton);
    lines.Add("bufferFrames", fighter.bufferFrames);
    lines.Add("parryFrames", fighter.parryFrames);
    lines.Add("parryCooldown", fighter.parryCooldown);
    lines.Add("isWinded", fighter.isWinded);
}

}  // namespace

// Stats go in before ResetRound, which fills life and gauges from them. The locks and the timer
// keep their defaults, so buttons do nothing until lockInputs is cleared.
FightState NewFight(const CharacterInfo& player1, const CharacterInfo& player2, RandomStream random) {
    FightState state;
    TakeStats(state.Player(1), player1);
    TakeStats(state.Player(2), player2);
    state.random = random;
    ResetRound(state);
    return state;
}

// Both fields must be set before the reset, which reads them to place the fighters: with the bag
// at x = 2, player 1 starts at about -2.7.
void MakePunchingBag(FightState& state, Fix64 x) {
    state.Player(2).isFixed = true;
    state.Player(2).x = x;
    ResetRound(state);
}

// Leaves the frame count, timer, locks, arena limit and random stream as they are. A fixed second
// fighter keeps its x, and the first is placed by it; otherwise both go to their marks, facing
// each other.
void ResetRound(FightState& state) {
    auto& [first, second] = state.fighters;
    first = Rested(first, second.isFixed ? second.x - kBagDistance : -FightRules::kStartMark, 1);
    second = Rested(second, second.isFixed ? second.x : FightRules::kStartMark, -1);
    state.hitPause = 0;
    state.firstHitLanded = false;
    state.roundOver = false;
}

// Asks in order of rank: a finisher being suffered hides the fighter's own move, which hides the
// basic move. The view owns no text, so the move set must outlive its use.
std::string_view AnimationState(const FighterState& fighter, const MoveSet& moves) {
    if (fighter.victimOf != FighterState::kNoMove) return moves.moves[fighter.victimOf].victimState;
    if (const MoveInfo* move = FightRules::CurrentMove(fighter, moves)) return move->moveName;
    if (fighter.stunnedIdle && fighter.basicMove == BasicMoveReference::idle) return "idle_3";
    return kBasicMoveNames[static_cast<int>(fighter.basicMove)];
}

std::string DescribeFight(const FightState& state, const MoveSet& moves) {
    Lines lines;
    lines.Add("frame", state.frame);
    lines.Add("hitPause", state.hitPause);
    lines.Add("firstHitLanded", state.firstHitLanded);
    lines.Add("roundOver", state.roundOver);
    lines.Add("lockInputs", state.lockInputs);
    lines.Add("lockMovements", state.lockMovements);
    lines.Add("hasTimer", state.hasTimer);
    lines.Add("timerPaused", state.timerPaused);
    lines.Add("timer", state.timer);
    lines.Add("arenaLimit", state.arenaLimit);
    // Drawn from a copy, so that describing a fight does not move its random stream on.
    lines.Add("nextRandom", RandomStream(state.random).Next());
    for (const int player : {1, 2}) {
        // Set only now, so that the shared lines above stay bare: "frame" is the fight's, and
        // "player1.frame" the fighter's.
        lines.prefix = fmt::format("player{}.", player);
        Describe(state.Player(player), moves, lines);
    }
    return lines.text;
}

}  // namespace brawn
