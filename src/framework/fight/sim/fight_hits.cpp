// What a blow meets, and what it does.

#include <algorithm>
#include <utility>

#include "framework/fight/sim/fight_rules.h"
#include "framework/fight/sim/fight_sim.h"

namespace brawn {

using namespace FightRules;
using Kind = FightEvent::Kind;

namespace {

/// By `Hit::Strength`.
constexpr int kHitPause[] = {3, 4, 6, 9};
constexpr int kBlockPause = 2;
constexpr int kParryPause = 10;
// The one who parries is held for 12 steps and the one parried for `kParriedStun`, 36, so a parry
// earns a lead of 24 steps.
constexpr int kParryRecovery = 12;
constexpr int kCounterHitStun = 6;
constexpr Fix64 kParryPush = 1;

// The victim must be ahead of the attacker, and the band from `bottom` to `top` must touch its
// body. Half a body is added to the reach, so a reach of 3 meets centres up to 4.2 apart.
bool Reaches(const FighterState& attacker, const Hit& hit, const FighterState& victim) {
    const Fix64 ahead = (victim.x - attacker.x) * attacker.facing;
    return ahead >= 0 && ahead <= hit.reach + kBodyHalfWidth && attacker.y + hit.top >= victim.y &&
           attacker.y + hit.bottom <= victim.y + kBodyHeight;
}

// What the ropes keep the victim from sliding, the attacker slides back, so a corner is no trap.
void KnockBack(FightState& state, int player, Fix64 distance) {
    FighterState& attacker = state.Player(player);
    FighterState& victim = state.Opponent(player);
    if (victim.isFixed) return;
    // The room before the ropes caps the slide. With a limit of 20, a victim at 19 and a distance
    // of 3, the victim slides 1 and the attacker goes back 2.
    const Fix64 slide = std::min(state.arenaLimit - victim.x * attacker.facing, distance);
    victim.slide = slide * attacker.facing;
    victim.airSpeed = 0;
    attacker.slide = (slide - distance) * attacker.facing;
}

}  // namespace

void FightSim::Strike(int player) {
    FighterState& attacker = state_.Player(player);
    FighterState& victim = state_.Opponent(player);
    const Hit* hit = NextHit(attacker, moves_);
    if (!hit || attacker.frame < hit->activeFramesBegin) return;
    const MoveInfo& move = *CurrentMove(attacker, moves_);

    // A finisher already holds its victim, so neither distance, death nor the end of the round
    // makes it miss.
    const bool finisher = !move.victimState.empty();
    if (!finisher && (victim.isDead || state_.roundOver || !Reaches(attacker, *hit, victim))) {
        // A blow that misses is tried again in each step until `activeFramesEnds`, and only then
        // is it spent.
        if (attacker.frame >= hit->activeFramesEnds) ++attacker.hitsDone;
        return;
    }
    // Counted before the outcome is told, because a listener may cast a move there. That resets
    // the count, and adding to it afterwards would skip the new move's first blow.
    ++attacker.hitsDone;
    if (IsGuarding(victim) && victim.facing != attacker.facing) {
        Guard(3 - player, move, *hit);
    } else {
        Land(player, move, *hit);
    }
}

void FightSim::Guard(int player, const MoveInfo& move, const Hit& hit) {
    FighterState& defender = state_.Player(player);
    const int attacker = 3 - player;
    if (defender.parryFrames > 0) {
        defender.parryFrames = 0;
        defender.stun = kParryRecovery;
        PlayBasic(player, BasicMoveReference::parryHigh, true);
        // The move has to end first, since `PlayBasic` does nothing while one is current.
        EndMove(attacker);
        state_.Player(attacker).stun = kParriedStun;
        PlayBasic(attacker, BasicMoveReference::getHitHigh, true);
        KnockBack(state_, player, kParryPush);
        state_.hitPause = kParryPause;
        return Tell({.kind = Kind::Parry, .player = player, .move = &move, .hit = &hit});
    }

    // The guard holds for this blow, but with nothing left it drops before the next.
    Fix64& stamina = defender.currentGaugesPoints[FighterState::kStaminaGauge];
    // Each blocked blow pays again: at a `gaugeCost` of 20, three blocked blows of one move take
    // 30.
    stamina = std::max(stamina - move.gaugeCost * kBlockCost, Fix64::Zero);
    if (stamina == 0) defender.isWinded = true;
    defender.stun = defender.isWinded ? 0 : hit.blockStun;
    PlayBasic(player, BasicMoveReference::blockingHighHit, true);
    KnockBack(state_, attacker, hit.knockBack / 2);
    state_.hitPause = kBlockPause;
    Tell({.kind = Kind::Block, .player = player, .move = &move, .hit = &hit});
}

void FightSim::Land(int player, const MoveInfo& move, const Hit& hit) {
    const int other = 3 - player;
    FighterState& victim = state_.Player(other);
    const bool finisher = !move.victimState.empty();
    // Asked before `EndMove` clears the victim's move. A victim whose blows are all thrown or
    // spent is not countered.
    const bool counter = NextHit(victim, moves_) != nullptr;
    const auto tell = [&](Kind kind, int value = 0) {
        Tell({.kind = kind, .player = player, .move = &move, .hit = &hit, .value = value});
    };

    // The victim reels first, so that whatever the listener casts or sets is not undone afterwards.
    const int comboHits = ++victim.comboHits;
    // At the bag a pause would slow the punches, and with them the pay.
    if (!victim.isFixed) state_.hitPause = kHitPause[static_cast<int>(hit.strength)];
    // The victim of a finisher stays in its grip, without stun, reaction or push.
    if (!finisher) {
        EndMove(other);
        victim.stun = hit.hitStun + (counter ? kCounterHitStun : 0);
        victim.parryFrames = 0;
        PlayBasic(other, hit.reaction, true);
        KnockBack(state_, player, hit.knockBack);
    }

    tell(Kind::Hit);
    if (!victim.isFixed) {
        if (!std::exchange(state_.firstHitLanded, true)) tell(Kind::FirstHit);
        if (counter) tell(Kind::CounterHit);
    }
    if (comboHits > 1) tell(Kind::Combo, comboHits);

    // The last blow takes whatever life is left, and those before it leave a point for it to take.
    // Addresses are compared, so `hit` must be the element of `move.hits` and not a copy.
    if (finisher && &hit == &move.hits.back()) {
        Damage(other, victim.currentLifePoints, false);
    } else {
        Damage(other, state_.Player(player).baseDamage, finisher || hit.doesntKill);
    }
}

}  // namespace brawn
