// The order of a step, and how moves, lives and rounds begin and end.

#include "framework/fight/sim/fight_sim.h"

#include <algorithm>

#include "framework/fight/sim/fight_rules.h"

namespace brawn {

using namespace FightRules;
using Kind = FightEvent::Kind;

namespace {

constexpr int kNoMove = FighterState::kNoMove;
constexpr Fix64 kStepLength = Fix64::One / FightSim::kStepsPerSecond;

// `actionCount` goes up even when the same move begins again, which `frame` alone would not show.
void Begin(FighterState& fighter) {
    fighter.frame = 0;
    ++fighter.actionCount;
}

void Ground(FighterState& fighter) {
    fighter.y = fighter.riseSpeed = fighter.airSpeed = fighter.slide = 0;
}

// Adds one step's share to every gauge. With a maximum of 100, rest gives about 0.67 a step and a
// move or a raised guard 0.2.
void Recover(FighterState& fighter) {
    const bool working = fighter.currentMove != kNoMove || IsGuarding(fighter);
    const Fix64 gain = fighter.maxGaugePoints * (working ? kWorkingGain : kRestingGain) * kStepLength;
    for (Fix64& gauge : fighter.currentGaugesPoints) gauge = std::min(gauge + gain, fighter.maxGaugePoints);
    // Being winded starts at zero stamina but ends only at 35% of the gauge, which takes a little
    // under a second of rest.
    if (fighter.currentGaugesPoints[FighterState::kStaminaGauge] >= fighter.maxGaugePoints * kSecondWind) {
        fighter.isWinded = false;
    }
}

}  // namespace

// Both references must outlive this object, and the recorded events point into `moves` too.
FightSim::FightSim(FightState& state, const MoveSet& moves, FightListener listener)
    : state_(state), moves_(moves), listener_(std::move(listener)) {}

void FightSim::Step(std::uint32_t player1Inputs, std::uint32_t player2Inputs) {
    ++state_.frame;
    // Drawn once in every step, paused or not. `ComputerInputs` works from a copy of this stream,
    // so its chances change from step to step only through this.
    state_.random.Next();
    // Read during the pause of a hit too, or the quickest taps would be lost.
    ReadButtons(1, player1Inputs);
    ReadButtons(2, player2Inputs);
    if (state_.hitPause > 0) {
        --state_.hitPause;
    } else {
        // Both fighters finish each stage before the next begins, so blows are measured from where
        // the bodies stand after this step's movement.
        for (const int player : {1, 2}) Advance(player);
        for (const int player : {1, 2}) Act(player);
        MoveBodies();
        // Blows never trade: of two in one step, player 1's stops the other.
        for (const int player : {1, 2}) Strike(player);
    }
    // This runs in a hit pause too, so the clock does not stop for it.
    StepRound();
}

// True says only that the move exists: a fighter that is down, held or a bag gets true as well,
// but does not play it.
bool FightSim::CastMove(int player, std::string_view moveName, bool overrideCurrentMove, bool forceGrounded) {
    const int move = MoveIndex(moves_, moveName);
    if (move == kNoMove) return false;
    FighterState& fighter = state_.Player(player);
    if (!IsStanding(fighter)) return true;
    if (forceGrounded) Ground(fighter);
    if (overrideCurrentMove) {
        StartMove(player, move);
    } else {
        fighter.storedMove = move;
    }
    return true;
}

void FightSim::CancelMove(int player) {
    FighterState& fighter = state_.Player(player);
    // Cleared before the early return, so that a fighter with no current move loses them too.
    fighter.storedMove = kNoMove;
    fighter.bufferedButton = 0;
    if (fighter.currentMove == kNoMove) return;
    EndMove(player);
    PlayBasic(player, BasicMoveReference::idle, true);
}

bool FightSim::Damage(int player, Fix64 amount, bool doesntKill) {
    const FighterState& fighter = state_.Player(player);
    if (fighter.isDead || fighter.isFixed) return false;
    // The lesser of 1 and the present life, so that a blow never heals: from 3 points it leaves 1,
    // but from 0.5 it leaves 0.5.
    const Fix64 least = doesntKill ? std::min(Fix64::One, fighter.currentLifePoints) : Fix64::Zero;
    SetLife(player, std::max(fighter.currentLifePoints - amount, least));
    // Read after the events, so if a listener revives the fighter at once, this is false.
    return fighter.isDead;
}

void FightSim::SetLife(int player, Fix64 lifePoints) {
    FighterState& fighter = state_.Player(player);
    if (fighter.isFixed) return;
    const bool wasDead = fighter.isDead;
    fighter.currentLifePoints = std::clamp(lifePoints, Fix64::Zero, fighter.lifePoints);
    fighter.isDead = fighter.currentLifePoints == 0;
    Tell({.kind = Kind::LifeChange, .player = player, .value = fighter.currentLifePoints});
    // The listener may have set the life again, so the flag is read afresh. If it undid the death,
    // no knock-out follows.
    if (fighter.isDead == wasDead) return;

    if (fighter.isDead) {
        EndMove(player);
        fighter.storedMove = kNoMove;
        // A victim that dies in a finisher keeps its part in it instead of falling.
        if (fighter.victimOf == kNoMove) PlayBasic(player, BasicMoveReference::fallDown, true);
        Tell({.kind = Kind::KnockOut, .player = player});
    } else {
        // Must be cleared before `PlayBasic`, which leaves a held fighter alone.
        fighter.victimOf = kNoMove;
        state_.roundOver = false;
        PlayBasic(player, BasicMoveReference::idle, true);
    }
}

void FightSim::Tell(const FightEvent& event) {
    // Recorded before the listener hears it, so that whatever events it causes come after this
    // one.
    events_.push_back(event);
    if (listener_) listener_(event);
}

void FightSim::StartMove(int player, int move) {
    EndMove(player);
    FighterState& fighter = state_.Player(player);
    const MoveInfo& info = moves_.moves[move];
    fighter.currentMove = move;
    // Otherwise a guard pose from before the move would count as guarding again once the move
    // ends.
    fighter.basicMove = BasicMoveReference::idle;
    fighter.hitsDone = fighter.stun = fighter.comboHits = fighter.parryFrames = 0;
    fighter.bufferedButton = 0;
    Begin(fighter);

    // A finisher takes hold of the other fighter. Both start at frame 0, on the ground and face to
    // face, so that they play in step.
    if (!info.victimState.empty()) {
        EndMove(3 - player);
        FighterState& victim = state_.Opponent(player);
        victim.victimOf = move;
        victim.storedMove = kNoMove;
        victim.stun = victim.comboHits = 0;
        Begin(victim);
        Ground(victim);
        Ground(fighter);
        fighter.facing = victim.x < fighter.x ? -1 : 1;
        victim.facing = -fighter.facing;
    }

    Tell({.kind = Kind::Move, .player = player, .move = &info});
    if (info.moveName == "Intro") Tell({.kind = Kind::IntroStart, .player = player, .move = &info});
    if (info.moveName == "Outro") Tell({.kind = Kind::OutroStart, .player = player, .move = &info});
}

// Leaves the fighter without a move but starts no basic one; that is up to the caller. It also
// runs when a move is cut short, so the finish of an intro or outro is told then too.
void FightSim::EndMove(int player) {
    FighterState& fighter = state_.Player(player);
    const MoveInfo* move = CurrentMove(fighter, moves_);
    if (!move) return;
    fighter.currentMove = kNoMove;
    Begin(fighter);

    FighterState& victim = state_.Opponent(player);
    // A survivor is let go. The dead keep `victimOf`, by which `StepRound` knows to wait for the
    // finisher and not for a fall.
    if (victim.victimOf != kNoMove && !victim.isDead) {
        victim.victimOf = kNoMove;
        PlayBasic(3 - player, BasicMoveReference::idle, true);
    }
    if (move->moveName == "Intro") Tell({.kind = Kind::IntroFinish, .player = player, .move = move});
    if (move->moveName == "Outro") Tell({.kind = Kind::OutroFinish, .player = player, .move = move});
}

void FightSim::PlayBasic(int player, BasicMoveReference basicMove, bool restart) {
    FighterState& fighter = state_.Player(player);
    // A listener may have cast a move a moment ago, and that wins.
    if (fighter.currentMove != kNoMove || fighter.victimOf != kNoMove) return;
    // Without `restart` the same basic move plays on. Blows ask for a restart, so that each one
    // shows its reaction from the beginning.
    if (fighter.basicMove == basicMove && !restart) return;
    fighter.basicMove = basicMove;
    Begin(fighter);
    Tell({.kind = Kind::BasicMove, .player = player, .basicMove = basicMove});
}

void FightSim::Advance(int player) {
    FighterState& fighter = state_.Player(player);
    ++fighter.frame;
    for (int* frames : {&fighter.stun, &fighter.parryFrames, &fighter.parryCooldown, &fighter.bufferFrames}) {
        *frames = std::max(*frames - 1, 0);
    }
    if (fighter.bufferFrames == 0) fighter.bufferedButton = 0;
    // A combo lasts as long as the stun. After a stun of 20, a blow 19 unpaused steps later still
    // adds to it, and one after 20 starts anew.
    if (fighter.stun == 0 && fighter.victimOf == kNoMove) fighter.comboHits = 0;
    if (fighter.currentLifePoints > 1) fighter.stunnedIdle = false;
    Recover(fighter);

    const MoveInfo* move = CurrentMove(fighter, moves_);
    // A move of 40 frames shows frames 0 to 39. It ends before `Strike` runs, so a blow that
    // begins at frame 40 or later would never land.
    if (move && fighter.frame >= move->totalFrames) {
        EndMove(player);
        PlayBasic(player, BasicMoveReference::idle, true);
    }
}

void FightSim::StepRound() {
    if (state_.roundOver) return;
    const auto finish = [&](int winner) {
        // Set before the event, so that a listener that revives a fighter can open the round
        // again.
        state_.roundOver = true;
        Tell({.kind = Kind::RoundOver, .player = winner});
    };

    const auto& [first, second] = state_.fighters;
    if (first.isDead || second.isDead) {
        // If both are dead, player 1 wins.
        const int winner = second.isDead ? 1 : 2;
        const FighterState& loser = state_.Opponent(winner);
        const bool finished = loser.victimOf != kNoMove;
        // After a finisher it waits until the winner has left that move, otherwise until the loser
        // has lain through `kFallFrames`.
        if (finished ? state_.Player(winner).currentMove != loser.victimOf : loser.frame >= kFallFrames) {
            finish(winner);
        }
        return;
    }

    // The clock must not take away a fight that is only waiting for its finisher.
    const auto decided = [](const FighterState& fighter) {
        return fighter.stunnedIdle || fighter.victimOf != kNoMove;
    };
    if (!state_.hasTimer || state_.timerPaused || decided(first) || decided(second)) return;
    state_.timer = std::max(state_.timer - kStepLength, Fix64::Zero);
    Tell({.kind = Kind::Timer, .value = state_.timer});
    // Read again after the event, so a listener that adds time keeps the round going.
    if (state_.timer > 0) return;
    Tell({.kind = Kind::TimeOver});
    // Shares of full life are compared, not points: 30 of 60 beats 40 of 100.
    finish(first.currentLifePoints / first.lifePoints >= second.currentLifePoints / second.lifePoints ? 1
                                                                                                      : 2);
}

}  // namespace brawn
