// From buttons to what a fighter does, and where that takes the two bodies.

#include <algorithm>
#include <utility>

#include "framework/fight/sim/fight_rules.h"
#include "framework/fight/sim/fight_sim.h"

namespace brawn {

using namespace FightRules;
using namespace FightButton;
using enum BasicMoveReference;

namespace {

constexpr int kNoMove = FighterState::kNoMove;
/// The share of what is left of a slide that a step covers.
constexpr Fix64 kSlideRate = 0.2f;
// The most that each body moves in a step while a finisher brings the two together.
constexpr Fix64 kFinisherPull = 0.5f;

// Besides the locks, a fighter that is not standing or whose opponent is dead ignores its buttons.
bool TakesInputs(const FightState& state, int player) {
    return !state.lockInputs && !state.roundOver && IsStanding(state.Player(player)) &&
           !state.Opponent(player).isDead;
}

// Allowed when free of stun or already guarding. A fighter caught in a combo may also guard its
// way out once its reaction has lasted `kGuardOutFrames`, unless it was knocked back.
bool CanGuard(const FighterState& fighter) {
    if (fighter.currentMove != kNoMove || fighter.isWinded || IsAirborne(fighter)) return false;
    if (fighter.stun == 0 || IsGuarding(fighter)) return true;
    return fighter.comboHits > 0 && fighter.basicMove != getHitKnockBack && fighter.frame >= kGuardOutFrames;
}

// Turns the waiting button into a move. Attack alone follows the chain: Jab when in no move,
// otherwise whatever the current move chains into. A kick can be asked for at any point, and a
// waiting jump is no move at all.
int WantedMove(const FightState& state, int player, const MoveSet& moves) {
    const FighterState& fighter = state.Player(player);
    if (fighter.bufferedButton == kKick) return MoveIndex(moves, "Kick");
    if (fighter.bufferedButton != kAttack) return kNoMove;
    const MoveInfo* move = CurrentMove(fighter, moves);
    // At the bag taps only punch: a kick takes so long that it would swallow presses.
    const bool startsOver = !move || (move->chainsInto == "Kick" && state.Opponent(player).isFixed);
    return MoveIndex(moves, startsOver ? std::string_view("Jab") : move->chainsInto);
}

// A slide of 1 covers 0.2 in this step, then 0.16 of the 0.8 that is left, and so on. A tiny rest
// is taken whole, so that the slide ends at exactly zero.
void Fall(FighterState& fighter) {
    const Fix64 slid = Fix64::Abs(fighter.slide) < Fix64::EN2 ? fighter.slide : fighter.slide * kSlideRate;
    fighter.slide -= slid;
    fighter.x += slid;
    if (!IsAirborne(fighter)) return;
    fighter.x += fighter.airSpeed;
    fighter.y += fighter.riseSpeed;
    fighter.riseSpeed -= kGravity;
    // Landing clears the height and both speeds, but a slide goes on along the ground.
    if (fighter.y <= 0) fighter.y = fighter.riseSpeed = fighter.airSpeed = 0;
}

// Brings `first` and `second` toward `distance` apart, about a middle that leaves both in the arena.
void Space(FightState& state, int side, Fix64 distance, Fix64 speed) {
    auto& [first, second] = state.fighters;
    const auto approach = [&](Fix64& x, Fix64 goal) { x += std::clamp(goal - x, -speed, speed); };
    // A fixed opponent does not give way, so the first fighter covers the whole difference.
    if (second.isFixed) return approach(first.x, second.x - distance * side);
    const Fix64 half = distance / 2;
    // With a limit of 10 and a distance of 5, the middle stays within 7.5: bodies at 9 and 10 head
    // for 5 and 10. The floor of zero keeps the clamp's bounds in order when the distance is wider
    // than the arena.
    const Fix64 room = std::max(state.arenaLimit - half, Fix64::Zero);
    const Fix64 middle = std::clamp((first.x + second.x) / 2, -room, room);
    approach(first.x, middle - half * side);
    approach(second.x, middle + half * side);
}

void KeepInArena(FightState& state) {
    // A bag hangs wherever the gym has room for it.
    const Fix64 middle = state.Player(2).isFixed ? state.Player(2).x : Fix64::Zero;
    for (FighterState& fighter : state.fighters) {
        fighter.x = std::clamp(fighter.x, middle - state.arenaLimit, middle + state.arenaLimit);
    }
}

}  // namespace

void FightSim::ReadButtons(int player, std::uint32_t inputs) {
    FighterState& fighter = state_.Player(player);
    const std::uint32_t pressed = inputs & ~fighter.previousInputs;
    // Stored even when the buttons are ignored, so one held through a lock does not count as a
    // fresh press afterwards.
    fighter.previousInputs = inputs;
    if (!TakesInputs(state_, player)) {
        fighter.bufferedButton = 0;
        return;
    }
    // The last wins, and a stream of taps does not wipe out a waiting kick or jump.
    for (const std::uint32_t button : {kAttack, kKick, kJump}) {
        if (!(pressed & button) || (button == kAttack && fighter.bufferedButton & (kKick | kJump))) continue;
        fighter.bufferedButton = button;
        fighter.bufferFrames = button == kAttack ? kBufferFrames : 2 * kBufferFrames;
    }
    // A guard raised while backing off is a plain one.
    if (pressed & kBlock && !(inputs & Back(fighter)) && fighter.parryCooldown == 0) {
        fighter.parryFrames = kParryFrames;
        fighter.parryCooldown = kParryCooldown;
    }
}

// Decides one fighter's step, from the most binding case to the least: a stored move, the move
// under way, the guard, stun, a new attack, a jump, and last walking. It relies on `ReadButtons`
// having run, since the held buttons are taken from `previousInputs`.
void FightSim::Act(int player) {
    FighterState& fighter = state_.Player(player);
    if (fighter.isFixed && fighter.stun == 0) PlayBasic(player, idle);
    if (!IsStanding(fighter)) return;

    const int side = Fix64::Sign(state_.Opponent(player).x - fighter.x);
    // At the same x the sign is 0, which matches neither facing, so the fighter does not turn.
    if (IsFree(fighter) && !IsAirborne(fighter) && side == -fighter.facing) {
        fighter.facing = side;
        Tell({.kind = FightEvent::Kind::SideSwitch, .player = player, .value = side});
    }
    if (IsFree(fighter) && fighter.storedMove != kNoMove) {
        // Goes past `TryAttack`, so nothing is taken from the gauges here.
        return StartMove(player, std::exchange(fighter.storedMove, kNoMove));
    }

    const bool obeys = TakesInputs(state_, player);
    const std::uint32_t held = obeys ? fighter.previousInputs : 0;
    if (!obeys) fighter.bufferedButton = 0;

    if (const MoveInfo* move = CurrentMove(fighter, moves_)) {
        const bool chains = !move->chainsInto.empty() && fighter.frame >= move->chainFrame;
        // One move can wait at a time, and holding block stops the chain.
        if (chains && fighter.storedMove == kNoMove && !(held & kBlock)) {
            TryAttack(player, WantedMove(state_, player, moves_));
        }
        return;
    }
    // An open parry window keeps the guard up even after a quick tap has been released.
    if ((held & kBlock || (obeys && fighter.parryFrames > 0)) && CanGuard(fighter)) {
        if (IsGuarding(fighter) && fighter.stun > 0) return;
        // Reached only by a new guard or one out of stun, so guarding out of a combo ends both the
        // stun and the count.
        fighter.stun = fighter.comboHits = 0;
        return PlayBasic(player, blockingHighPose);
    }
    // The attack is tried before the airborne test, so that one can also be made in a jump.
    if (fighter.stun > 0 || TryAttack(player, WantedMove(state_, player, moves_)) || IsAirborne(fighter))
        return;

    const bool mayMove = !state_.lockMovements;
    // 1 is toward the opponent, -1 away, and 0 for neither or both. Multiplied by `facing` it
    // becomes a direction in x: backing off while facing -1 moves the fighter by a positive
    // amount.
    const int way = mayMove ? ((held & Forward(fighter)) != 0) - ((held & Back(fighter)) != 0) : 0;
    if (mayMove && fighter.bufferedButton == kJump) {
        fighter.bufferedButton = 0;
        fighter.riseSpeed = kJumpSpeed;
        fighter.airSpeed = kJumpDrift * (way * fighter.facing);
        return PlayBasic(player, way > 0 ? jumpForward : way < 0 ? jumpBack : jumpStraight, true);
    }
    fighter.x += (way > 0 ? kWalkSpeed : kBackSpeed) * (way * fighter.facing);
    PlayBasic(player, way > 0 ? moveForward : way < 0 ? moveBack : idle);
}

// True if the fighter began the move, or is on its way to.
bool FightSim::TryAttack(int player, int move) {
    if (move == kNoMove) return false;
    FighterState& fighter = state_.Player(player);
    const MoveInfo& info = moves_.moves[move];
    auto& gauges = fighter.currentGaugesPoints;
    // Being short of stamina does more than refuse the move: the fighter is left winded, which
    // also bars it from guarding.
    if (gauges[FighterState::kStaminaGauge] < info.gaugeCost) fighter.isWinded = true;
    if (fighter.isWinded) return false;

    if (IsFree(fighter) && !IsAirborne(fighter) && !info.hits.empty()) {
        // The last stride is taken in the wind-up.
        const Hit& hit = info.hits.front();
        // Too far away, the fighter walks in first. If the blow lands from frame 8, it starts once
        // four strides or fewer are missing, and `MoveBodies` covers those during the wind-up.
        if (Distance(state_) > StrikingDistance(hit) + kCloseInSpeed * hit.activeFramesBegin / 2) {
            fighter.x += kCloseInSpeed * fighter.facing;
            // Keeps the press from running out during the approach, so that the attack is tried
            // again in the next step.
            fighter.bufferFrames = std::max(fighter.bufferFrames, 2);
            PlayBasic(player, moveForward);
            return true;
        }
    }
    // Only stamina decides whether the move may start; breath pays the same cost but just stops at
    // zero.
    for (const int gauge : {FighterState::kStaminaGauge, FighterState::kBreathGauge}) {
        gauges[gauge] = std::max(gauges[gauge] - info.gaugeCost, Fix64::Zero);
    }
    StartMove(player, move);
    return true;
}

void FightSim::MoveBodies() {
    auto& [first, second] = state_.fighters;
    for (const FighterState& fighter : state_.fighters) {
        if (fighter.victimOf == kNoMove) continue;
        // A finisher takes over both bodies: no falling, sliding or pushing apart. Once the victim
        // is dead they stay where they are.
        if (!fighter.isDead)
            Space(state_, first.facing, moves_.moves[fighter.victimOf].finisherDistance, kFinisherPull);
        return;
    }

    for (FighterState& fighter : state_.fighters) {
        const Hit* hit = NextHit(fighter, moves_);
        if (hit && fighter.frame < hit->activeFramesBegin && !IsAirborne(fighter)) {
            // Clamped at zero, so a fighter that is already close enough is not drawn back.
            const Fix64 gap = Distance(state_) - StrikingDistance(*hit);
            fighter.x += std::clamp(gap, Fix64::Zero, kCloseInSpeed) * fighter.facing;
        }
        Fall(fighter);
    }
    KeepInArena(state_);

    // A fighter high enough above the other may pass over it. Nobody vaults a bag.
    const bool level = second.isFixed || Fix64::Abs(first.y - second.y) < kVaultHeight;
    if (level && Distance(state_) < kPushDistance) {
        // In the same spot there is no side to tell, and a side of 0 would send both to the
        // middle, so the first fighter's facing decides.
        const int side = first.x == second.x ? first.facing : Fix64::Sign(second.x - first.x);
        Space(state_, side, kPushDistance, Fix64::Half);
    }
}

}  // namespace brawn
