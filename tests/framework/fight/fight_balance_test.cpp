// Whole fights on the game's own moves, against the computer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/fight/move_set.h"
#include "framework/config/global_info.h"
#include "framework/fight/sim/fight_ai.h"
#include "framework/fight/sim/fight_sim.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

// With a hundred fights, wins and losses read as percentages, and each fight adds a hundredth to
// the averages.
constexpr int kSeeds = 100;
// A fight cut off here, after 90 seconds, counts as neither a win nor a loss, so the two need not
// add up to kSeeds.
constexpr int kLongestFight = 90 * FightSim::kStepsPerSecond;

CharacterInfo Fighter(int life, float damage, int stamina, std::vector<AIInstructionsSet> instructions = {}) {
    return {.lifePoints = life,
            .baseDamage = damage,
            .maxGaugePoints = stamina,
            .aiInstructionsSet = instructions};
}

// Level 1 gives 525 life, 55 damage and 120 stamina, since log(1) is 0; level 10 gives 750, 100
// and 219. The level must be at least 1, because the logarithm of 0 has no int value.
CharacterInfo PlayerAt(int level) {
    return Fighter(500 + 25 * level, 50 + 5.f * level, static_cast<int>(43 * std::log(level)) + 120);
}

// Wins and losses are totals over the seeds; seconds and blowsTaken are averages per fight.
struct Outcome {
    int wins = 0;
    int losses = 0;
    float seconds = 0;
    float blowsTaken = 0;
};

class FightBalanceTest : public EngineTest {
protected:
    // Each fight runs until someone on its last point is hit again, and the player has the HUD's combo boost.
    Outcome Fights(const CharacterInfo& player, const CharacterInfo& opponent, int tapsASecond,
                   AIOptions options = {}) {
        Outcome outcome;
        for (int seed = 0; seed < kSeeds; ++seed) {
            // The seed fixes the whole fight, so the same arguments give the same Outcome on each
            // run.
            FightState state = NewFight(player, opponent, RandomStream(seed));
            state.lockInputs = false;
            int meter = 0;
            std::int64_t lastHit = 0;
            FightSim sim(state, moves, [&](const FightEvent& event) {
                if (event.kind != FightEvent::Kind::Hit) return;
                if (event.player == 1) {
                    // More than two seconds since the player's previous hit starts the meter
                    // again. The first six hits of a run do plain damage and the seventh is the
                    // first with the boost: 55 becomes 68.75 at level 1. It is worked out from the
                    // player's original damage, so boosts do not pile up.
                    if (state.frame - std::exchange(lastHit, state.frame) > 2 * FightSim::kStepsPerSecond)
                        meter = 0;
                    state.Player(1).baseDamage = player.baseDamage * (meter++ > 5 ? 1.25f : 1);
                } else {
                    outcome.blowsTaken += 1.f / kSeeds;
                }
                // The listener hears of a hit before its damage is taken off, so this is the life
                // from before the blow. Ordinary hits leave one point, and so a fighter found at 1
                // here has been beaten already.
                if (state.Opponent(event.player).currentLifePoints > 1) return;
                ++(event.player == 1 ? outcome.wins : outcome.losses);
                // Locking the inputs also ends the loop below.
                state.lockInputs = true;
            });
            // The tapping has its own stream, with seeds from 100 up, apart from the 0 to 99 that
            // the fights use.
            RandomStream finger(seed + kSeeds);
            for (std::int64_t nextTap = 20; !state.lockInputs && state.frame < kLongestFight;) {
                const bool tap = tapsASecond > 0 && state.frame == nextTap;
                // Four taps a second come about 15 steps apart, give or take a few. The gap must
                // stay above zero: if nextTap did not move on, the frame would pass it and no
                // further tap would match. Eight taps a second leave 7 steps before the jitter,
                // which is enough.
                if (tap) nextTap += FightSim::kStepsPerSecond / tapsASecond + finger.Range(-3, 4);
                // The computer decides from the state as it stands before the step, as player 2.
                sim.Step(tap ? +FightButton::kAttack : 0,
                         ComputerInputs(state, moves, 2, options, opponent.aiInstructionsSet));
            }
            outcome.seconds += static_cast<float>(state.frame) / FightSim::kStepsPerSecond / kSeeds;
        }
        return outcome;
    }

    const MoveSet moves = FighterMoves();
    const CharacterInfo first = Fighter(500, 50, 120, {LeagueInstructions(Leagues::Beginner)});
    const CharacterInfo champion = Fighter(650, 67.5f, 149, {LeagueInstructions(Leagues::Beginner)});
    const CharacterInfo intermediate = Fighter(1000, 90, 145, {LeagueInstructions(Leagues::Intermediate)});
};

TEST_F(FightBalanceTest, TheFirstFightIsWonButIsAFight) {
    const Outcome outcome = Fights(PlayerAt(1), first, 4);
    EXPECT_GE(outcome.wins, 98);
    EXPECT_GT(outcome.seconds, 10);
    EXPECT_LT(outcome.seconds, 25);
    EXPECT_GT(outcome.blowsTaken, 1.5f);
}

TEST_F(FightBalanceTest, TappingWinsTheFirstLeagueAndTheSecondTakesUpgrades) {
    // Both minimums are needed because unfinished fights count for neither side. Without a tap the
    // first opponent wins all 100; against the intermediate one, level 5 still loses at least 80,
    // level 10 can go either way and level 15 wins at least 65.
    const struct {
        const CharacterInfo& opponent;
        int level, taps;
        int leastWins, leastLosses;
    } cases[] = {
        {first, 1, 0, 0, 100},        {first, 1, 8, 95, 0},        {champion, 1, 4, 90, 0},
        {intermediate, 1, 4, 0, 97},  {intermediate, 5, 4, 0, 80}, {intermediate, 10, 4, 30, 30},
        {intermediate, 15, 4, 65, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " against " << c.opponent.lifePoints);
        const Outcome outcome = Fights(PlayerAt(c.level), c.opponent, c.taps);
        EXPECT_GE(outcome.wins, c.leastWins);
        EXPECT_GE(outcome.losses, c.leastLosses);
    }
}

TEST_F(FightBalanceTest, BothEnginesHitHarderWithDifficultyAndAttackFrequency) {
    for (const AIEngine engine : {AIEngine::Random, AIEngine::Fuzzy}) {
        const auto blows = [&](int difficulty, int attackFrequency) {
            // With a damage of 1 the opponent can hardly end the fight by its blows, so the number
            // it lands reflects its settings. Frequency is held while difficulty varies, and the
            // other way round.
            const CharacterInfo opponent = Fighter(300, 1, 120, {{{.attackFrequency = attackFrequency}}});
            return Fights(PlayerAt(1), opponent, 4, {engine, difficulty}).blowsTaken;
        };
        const float middling = blows(2, 2);
        EXPECT_LT(blows(0, 2) * 1.5f, middling);
        EXPECT_GT(blows(2, 5), middling * 1.5f);
    }
}

TEST_F(FightBalanceTest, TheAutoPunchLandsEveryPressOnTheBag) {
    FightState state = NewFight(PlayerAt(1), {}, RandomStream(1));
    MakePunchingBag(state, 40);
    state.lockInputs = false;
    FightSim sim(state, moves);
    // A press every 0.3 s for 21 s, each with 15 stamina.
    for (int step = 0; step < 70 * 18; ++step) {
        const bool press = step % 18 == 0;
        // Added before the step, so that this very press can spend it.
        if (press) state.Player(1).currentGaugesPoints[FighterState::kStaminaGauge] += 15;
        sim.Step(press ? +FightButton::kAttack : 0, 0);
    }
    EXPECT_EQ(std::ranges::count(sim.Events(), FightEvent::Kind::Hit, &FightEvent::kind), 70);
}

TEST_F(FightBalanceTest, ARecordedFightReplaysToTheSameStateOnEveryStep) {
    FightState state = NewFight(PlayerAt(10), intermediate, RandomStream(7));
    state.lockInputs = state.timerPaused = false;
    state.hasTimer = true;
    const std::vector<AIInstructionsSet> restless = {{{.attackFrequency = 4, .moveFrequency = 6}}};
    // Inputs follow from the state alone, which lets the replay ask again and expect the same
    // answer. Each engine plays one side.
    const auto think = [&](const FightState& seen) {
        return std::pair(ComputerInputs(seen, moves, 1, {AIEngine::Random}, restless),
                         ComputerInputs(seen, moves, 2, {AIEngine::Fuzzy}, restless));
    };
    // states[i] is the fight before inputs[i], so there is one more state than there are inputs.
    std::vector<FightState> states = {state};
    std::vector<std::pair<std::uint32_t, std::uint32_t>> inputs;
    for (int step = 0; step < 1800; ++step) {
        inputs.push_back(think(state));
        // A new sim for each step, against a single one in the replay, shows that whatever carries
        // over from step to step lives in FightState.
        FightSim(state, moves).Step(inputs.back().first, inputs.back().second);
        states.push_back(state);
    }
    // Both must have been hurt, or the recording would prove little about blows.
    for (const FighterState& fighter : state.fighters)
        ASSERT_LT(fighter.currentLifePoints, fighter.lifePoints);

    // Starting again from the middle shows that a stored state is enough to resume from.
    for (const std::size_t start : {0, 777}) {
        FightState replay = states[start];
        FightSim sim(replay, moves);
        for (std::size_t step = start; step < inputs.size(); ++step) {
            ASSERT_EQ(think(replay), inputs[step]);
            sim.Step(inputs[step].first, inputs[step].second);
            ASSERT_TRUE(replay == states[step + 1]) << DescribeFight(replay, moves);
        }
    }
    EXPECT_NE(DescribeFight(state, moves).find("player2.lifePoints: 1000"), std::string::npos);
}

}  // namespace
}  // namespace brawn
