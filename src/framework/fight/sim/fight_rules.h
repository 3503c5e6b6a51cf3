#pragma once

// The numbers and the questions that the rules and the computer share. Speeds are units a step.

#include "framework/fight/sim/fight_state.h"

namespace brawn::FightRules {

inline constexpr Fix64 kStartMark = 3.5f;
inline constexpr Fix64 kBodyHalfWidth = 1.2f;
inline constexpr Fix64 kBodyHeight = 7.5f;
/// No two centres come closer than this, unless one fighter is `kVaultHeight` above the other.
inline constexpr Fix64 kPushDistance = 3.6f;
inline constexpr Fix64 kVaultHeight = 4.5f;

inline constexpr Fix64 kWalkSpeed = 0.13f;
inline constexpr Fix64 kBackSpeed = 0.1f;
inline constexpr Fix64 kCloseInSpeed = 0.24f;
inline constexpr Fix64 kJumpSpeed = 0.62f;
inline constexpr Fix64 kJumpDrift = 0.22f;
inline constexpr Fix64 kGravity = 0.03f;

inline constexpr int kBufferFrames = 18;
inline constexpr int kParryFrames = 7;
inline constexpr int kParryCooldown = 30;
inline constexpr int kParriedStun = 36;
/// A guard can be raised this long after a hit, so that no chain is a sentence.
inline constexpr int kGuardOutFrames = 6;
inline constexpr int kFallFrames = 70;

/// Shares of a whole gauge: regained in a second at rest and at work, and needed to stop being winded.
inline constexpr Fix64 kRestingGain = 0.4f;
inline constexpr Fix64 kWorkingGain = 0.12f;
inline constexpr Fix64 kSecondWind = 0.35f;
/// The share of a move's cost that blocking it takes.
inline constexpr Fix64 kBlockCost = 0.5f;

inline Fix64 Distance(const FightState& state) {
    return Fix64::Abs(state.fighters[0].x - state.fighters[1].x);
}

/// From centre to centre, when the blow just sinks in.
inline Fix64 StrikingDistance(const Hit& hit) {
    return hit.reach + Fix64(0.3f);
}

inline bool IsAirborne(const FighterState& fighter) {
    return fighter.y > 0 || fighter.riseSpeed > 0;
}

/// Neither down, in a finisher's grip, nor a bag.
inline bool IsStanding(const FighterState& fighter) {
    return !fighter.isDead && !fighter.isFixed && fighter.victimOf == FighterState::kNoMove;
}

inline bool IsFree(const FighterState& fighter) {
    return IsStanding(fighter) && fighter.currentMove == FighterState::kNoMove && fighter.stun == 0;
}

inline bool IsGuarding(const FighterState& fighter) {
    return IsStanding(fighter) && fighter.currentMove == FighterState::kNoMove &&
           (fighter.basicMove == BasicMoveReference::blockingHighPose ||
            fighter.basicMove == BasicMoveReference::blockingHighHit);
}

inline const MoveInfo* CurrentMove(const FighterState& fighter, const MoveSet& moves) {
    return fighter.currentMove == FighterState::kNoMove ? nullptr : &moves.moves[fighter.currentMove];
}

/// The blow that it is winding up or throwing, if any.
inline const Hit* NextHit(const FighterState& fighter, const MoveSet& moves) {
    const MoveInfo* move = CurrentMove(fighter, moves);
    return move && fighter.hitsDone < std::ssize(move->hits) ? &move->hits[fighter.hitsDone] : nullptr;
}

inline int MoveIndex(const MoveSet& moves, std::string_view moveName) {
    const MoveInfo* move = moves.Find(moveName);
    return move ? static_cast<int>(move - moves.moves.data()) : FighterState::kNoMove;
}

inline std::uint32_t Forward(const FighterState& fighter) {
    return fighter.facing > 0 ? FightButton::kRight : FightButton::kLeft;
}

inline std::uint32_t Back(const FighterState& fighter) {
    return fighter.facing > 0 ? FightButton::kLeft : FightButton::kRight;
}

}  // namespace brawn::FightRules
