/*
 * Runs the fight simulation by itself, step by step, on a small invented move set, and checks its
 * rules through the events it reports and the state it leaves. The fixture's sim writes into the
 * fixture's state and passes events to a list; tests set positions, life or gauges directly, feed
 * in buttons with Run and Tap, then count events. Restart replaces the state but keeps the same
 * sim, so several cases can run in one test.
 */
#include "framework/fight/sim/fight_sim.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/config/character_info.h"
#include "framework/fight/sim/fight_rules.h"

namespace brawn {
namespace {

using Kind = FightEvent::Kind;
using Names = std::vector<std::string>;
using namespace FightRules;

constexpr std::uint32_t kTap = FightButton::kAttack;
constexpr std::uint32_t kBlock = FightButton::kBlock;

// Four blows chain from Jab to Kick. A blow lands from frame 8 and can pass to the next at frame
// 14, whose own hit is then due around frame 22, inside the 24 frames of stun from the first; that
// makes it a combo. A Finisher0 hits at 20 and 50 and puts the victim into a state of its own.
MoveSet PlainMoves() {
    const auto blow = [](const char* name, const char* next) {
        const Hit hit{
            .activeFramesBegin = 8, .activeFramesEnds = 10, .hitStun = 24, .blockStun = 10, .knockBack = 1};
        return MoveInfo{.moveName = name,
                        .totalFrames = 26,
                        .hits = {hit},
                        .gaugeCost = 15,
                        .chainsInto = next,
                        .chainFrame = 14};
    };
    return {.moves = {blow("Jab", "Cross"),
                      blow("Cross", "Hook"),
                      blow("Hook", "Kick"),
                      blow("Kick", ""),
                      {.moveName = "Intro", .totalFrames = 30},
                      {.moveName = "Finisher0",
                       .totalFrames = 90,
                       .hits = {{.activeFramesBegin = 20}, {.activeFramesBegin = 50}},
                       .victimState = "Finished0"}}};
}

class FightSimTest : public testing::Test {
protected:
    FightSimTest() { Restart(); }

    // Fighters start four units apart with inputs unlocked. The onHit hook is left as it is.
    void Restart() {
        state = NewFight({}, {}, RandomStream(1));
        state.lockInputs = false;
        p1.x = -2;
        p2.x = 2;
        events.clear();
    }
    void Run(int steps, std::uint32_t first = 0, std::uint32_t second = 0) {
        while (steps-- > 0) sim.Step(first, second);
    }
    // Presses for one step of each period and releases for the rest, since a held button counts as
    // one press. The other fighter's buttons stay down throughout.
    void Tap(int times, int period, std::uint32_t second = 0) {
        while (times-- > 0) {
            Run(1, kTap, second);
            Run(period - 1, 0, second);
        }
    }
    int Count(Kind kind) const {
        return static_cast<int>(std::ranges::count(events, kind, &FightEvent::kind));
    }
    Names MovesPlayed() const {
        Names names;
        for (const FightEvent& event : events) {
            if (event.kind == Kind::Move) names.push_back(event.move->moveName);
        }
        return names;
    }

    const MoveSet moves = PlainMoves();
    FightState state;
    // These refer into state and stay good across Restart, which assigns to the same object. They
    // must be declared after it.
    FighterState& p1 = state.Player(1);
    FighterState& p2 = state.Player(2);
    std::vector<FightEvent> events;
    std::function<void()> onHit;
    // Declared last, because its listener uses the events and the hook above.
    FightSim sim{state, moves, [this](const FightEvent& event) {
                     events.push_back(event);
                     if (event.kind == Kind::Hit && onHit) onHit();
                 }};
};

TEST_F(FightSimTest, QuickTapsChainAndSlowOnesDoNot) {
    // With a period of 3 the second tap comes during the Jab and is kept until the chain frame;
    // with 60 the 26 frame Jab is long over and another Jab starts. The first hit of a chain is no
    // combo, so four taps give three.
    const struct {
        int taps, period;
        Names played;
        int combos;
    } cases[] = {
        {1, 1, {"Jab"}, 0},
        {2, 3, {"Jab", "Cross"}, 1},
        {4, 15, {"Jab", "Cross", "Hook", "Kick"}, 3},
        {2, 60, {"Jab", "Jab"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        Restart();
        Tap(c.taps, c.period);
        // Long enough for the last blow to land and the combo count to fall back to 0.
        Run(90);
        EXPECT_EQ(MovesPlayed(), c.played);
        EXPECT_EQ(Count(Kind::Combo), c.combos);
        EXPECT_EQ(Count(Kind::FirstHit), 1);
        EXPECT_EQ(p2.currentLifePoints, 500 - 50 * c.taps);
        EXPECT_EQ(p2.comboHits, 0);
    }
}

TEST_F(FightSimTest, OneTapCrossesTheArenaAndHoldingAddsNothing) {
    p1.x = -state.arenaLimit;
    p2.x = state.arenaLimit;
    Run(200, kTap);
    EXPECT_EQ(MovesPlayed(), Names{"Jab"});
    EXPECT_EQ(Count(Kind::Hit), 1);
}

TEST_F(FightSimTest, StaminaLimitsThePace) {
    // Sets ceiling and current stamina alike. At 15 a blow, 60 pays for four, so more than five
    // moves in these 600 steps means that stamina comes back.
    const auto movesWith = [&](int stamina) {
        Restart();
        p1.maxGaugePoints = p1.currentGaugesPoints[FighterState::kStaminaGauge] = stamina;
        Tap(100, 6);
        return Count(Kind::Move);
    };
    EXPECT_GT(movesWith(60), 5);
    EXPECT_LT(movesWith(60), movesWith(120));
    EXPECT_LT(movesWith(120), movesWith(400));
}

TEST_F(FightSimTest, WhatABlowMeetsDependsOnWhatTheOtherDidAndWhen) {
    // The lead is how many steps before contact the second fighter's buttons go down; they are
    // then held. Contact is at step 28, so a lead of 3 means step 25 and a lead of -1 means step
    // 29, too late. The slower attack is still in its first frames when it is hit, which makes it
    // a counter.
    const struct {
        const char* what;
        std::uint32_t buttons;
        int lead;
        int hits, blocks, parries, counters;
    } cases[] = {
        {"early guard", kBlock, 20, 0, 1, 0, 0},
        {"timed guard", kBlock, 3, 0, 0, 1, 0},
        {"timed guard, backing off", kBlock | FightButton::kRight, 3, 0, 1, 0, 0},
        {"late guard", kBlock, -1, 1, 0, 0, 0},
        {"slower attack", kTap, 3, 1, 0, 0, 1},
    };
    constexpr int kTapStep = 20;
    constexpr int kHitStep = kTapStep + 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        for (int step = 0; step < 60; ++step) {
            sim.Step(step == kTapStep ? kTap : 0, step >= kHitStep - c.lead ? c.buttons : 0);
        }
        EXPECT_EQ(p2.currentLifePoints, 500 - 50 * c.hits);
        EXPECT_EQ(Count(Kind::Block), c.blocks);
        EXPECT_EQ(Count(Kind::Parry), c.parries);
        EXPECT_EQ(Count(Kind::CounterHit), c.counters);
        // A parry leaves the attacker stunned even at the end of the 60 steps; the other outcomes
        // do not.
        EXPECT_EQ(p1.stun > 0, c.parries > 0);
    }
}

TEST_F(FightSimTest, AGuardEndsAChainButCannotBeHeldForEver) {
    Tap(1, 15);
    // Backing off keeps these as plain blocks, where a well timed guard standing still would
    // parry.
    Tap(3, 15, kBlock | FightButton::kRight);
    Run(30, 0, kBlock);
    EXPECT_EQ(Count(Kind::Hit), 1);
    EXPECT_EQ(Count(Kind::Block), 3);

    // With so low a ceiling the guard gives out within eight presses and a blow gets through.
    p2.maxGaugePoints = 20;
    Tap(8, 15, kBlock);
    EXPECT_GT(Count(Kind::Hit), 1);
}

TEST_F(FightSimTest, TheHitIsToldBeforeItsDamageAndTheListenerCanChangeIt) {
    // Life still reads 500 here, and the new damage already applies to this blow: 500 - 70 = 430.
    // The lock must also discard the tap made at step 4, or a Cross would follow.
    onHit = [&] {
        EXPECT_EQ(p2.currentLifePoints, 500);
        p1.baseDamage = 70;
        state.lockInputs = true;
    };
    Tap(6, 4);
    Run(60);
    EXPECT_EQ(p2.currentLifePoints, 430);
    EXPECT_EQ(MovesPlayed(), Names{"Jab"}) << "the buffered tap outlived the lock";
}

TEST_F(FightSimTest, OrdinaryHitsLeaveOnePointAndAFinisherTakesIt) {
    p2.currentLifePoints = 20;
    // Either blow would do 50 against 20 life, yet the first leaves 1 and the second takes nothing
    // more.
    Tap(2, 60);
    EXPECT_EQ(p2.currentLifePoints, 1);
    state.lockInputs = p2.stunnedIdle = true;
    EXPECT_EQ(AnimationState(p2, moves), "idle_3");

    p1.x = p2.x - 8;
    ASSERT_TRUE(sim.CastMove(1, "Finisher0", false));
    // At step 40 the first of the finisher's two hits is past but the victim still lives. Both
    // fighters run on the same frame and have been brought from 8 units apart to 5.
    Run(40);
    EXPECT_EQ(AnimationState(p2, moves), "Finished0");
    EXPECT_EQ(p1.frame, p2.frame);
    EXPECT_NEAR(static_cast<float>(Distance(state)), 5, 0.001);
    EXPECT_FALSE(p2.isDead);
    // Step 70 is past the second hit, which is the knockout; the round ends later, once the move
    // has played out.
    Run(30);
    EXPECT_EQ(Count(Kind::KnockOut), 1);
    EXPECT_EQ(Count(Kind::RoundOver), 0);
    Run(200);
    EXPECT_EQ(Count(Kind::RoundOver), 1);
    EXPECT_EQ(events.back().player, 1);
    EXPECT_EQ(AnimationState(p2, moves), "Finished0");

    // Giving life back undoes the knockout and the end of the round together.
    sim.SetLife(2, 500);
    Run(1);
    EXPECT_EQ(AnimationState(p2, moves), "idle");
    EXPECT_FALSE(state.roundOver);
}

TEST_F(FightSimTest, AStoredMoveWaitsAndAnOverridingOneDoesNot) {
    EXPECT_FALSE(sim.CastMove(1, "Cartwheel", true));
    sim.CastMove(1, "Intro", true);
    // The last argument decides: false waits for the move in progress, true cuts in at once. Hook
    // therefore starts when the 30 frame Intro ends, and Finisher0 replaces it without a step in
    // between.
    sim.CastMove(1, "Hook", false);
    Run(29);
    EXPECT_EQ(Count(Kind::IntroStart), 1);
    EXPECT_EQ(Count(Kind::IntroFinish), 0);
    Run(1);
    EXPECT_EQ(Count(Kind::IntroFinish), 1);
    sim.CastMove(1, "Finisher0", true);
    EXPECT_EQ(MovesPlayed(), (Names{"Intro", "Hook", "Finisher0"}));
    sim.CancelMove(1);
    EXPECT_EQ(AnimationState(p2, moves), "idle") << "the victim was not let go";
}

TEST_F(FightSimTest, BodiesStayApartAndInsideButAJumpClearsTheOther) {
    // The first fighter walks into the second and pushes it to the wall, where both must stop.
    Run(400, FightButton::kRight);
    EXPECT_NEAR(static_cast<float>(p2.x), static_cast<float>(state.arenaLimit), 0.001);
    EXPECT_NEAR(static_cast<float>(Distance(state)), static_cast<float>(kPushDistance), 0.001);

    // One step of jump carries the cornered fighter over the other; the crossing is reported as
    // two events.
    Run(1, 0, FightButton::kLeft | FightButton::kJump);
    Run(60);
    EXPECT_LT(p2.x, p1.x);
    EXPECT_EQ(p2.y, 0);
    EXPECT_EQ(Count(Kind::SideSwitch), 2);
}

TEST_F(FightSimTest, TheBagTakesEveryPunchAndNeitherMovesNorDies) {
    MakePunchingBag(state, 40);
    // The auto-punch: a press every 0.3 s, and 15 stamina back for each.
    for (int press = 0; press < 70; ++press) {
        // The refund matches the cost of a blow. It is written straight into the gauge, and the
        // check below shows that the sim keeps it under the ceiling.
        p1.currentGaugesPoints[FighterState::kStaminaGauge] += 15;
        Tap(1, 18, FightButton::kLeft | kBlock);
    }
    EXPECT_GE(Count(Kind::Hit), 68);
    EXPECT_EQ(p2.x, 40);
    EXPECT_EQ(p2.currentLifePoints, 500);
    EXPECT_LE(p1.currentGaugesPoints[FighterState::kStaminaGauge], p1.maxGaugePoints);
    EXPECT_LT(p1.currentGaugesPoints[FighterState::kBreathGauge], 30);
}

TEST_F(FightSimTest, TimeRunsOutOnceForWhoeverHasMoreOfItsLife) {
    state.hasTimer = true;
    state.timer = 1;
    // Shares of life decide, not points: 400 of 500 is 80 percent and loses to 300 of 300.
    p1.currentLifePoints = 400;
    p2.lifePoints = p2.currentLifePoints = 300;
    Run(100);
    // The clock stands still until it is unpaused, so these 100 steps cost it nothing.
    EXPECT_EQ(state.timer, 1);
    state.timerPaused = false;
    Run(100);
    EXPECT_EQ(Count(Kind::TimeOver), 1);
    EXPECT_EQ(events.back().kind, Kind::RoundOver);
    EXPECT_EQ(events.back().player, 2);
}

}  // namespace
}  // namespace brawn
