#pragma once

// All that there is to know about a fight, as plain data: copy it to save it, assign it to load it.
// Frames are fight steps and lengths are world units, from the middle of the arena's floor.

#include <array>
#include <cstdint>

#include "engine/core/random.h"
#include "framework/fight/move_info.h"
#include "framework/fix64.h"

namespace brawn {

/// One player's buttons in one step: the bits of `StepInputs`, and the block.
namespace FightButton {
enum : std::uint32_t {
    kLeft = 1,
    kRight = 2,
    kJump = 4,
    kAttack = 16,
    kKick = 32,
    kBlock = 64,
};
}  // namespace FightButton

struct FighterState {
    static constexpr int kNoMove = -1;
    static constexpr int kGaugeCount = 4;
    /// What the stamina bar shows. A move waits until this can pay for it.
    static constexpr int kStaminaGauge = 0;
    /// Falls with every move too, but stops none: it is what the face shows.
    static constexpr int kBreathGauge = 1;

    // Who it is.
    Fix64 lifePoints = 500;
    Fix64 baseDamage = 50;
    Fix64 maxGaugePoints = 120;
    /// A punching bag: it never acts, moves, turns or loses life, but reacts to every hit.
    bool isFixed = false;

    Fix64 currentLifePoints = 500;
    /// What is added above `maxGaugePoints` is gone at the next step.
    std::array<Fix64, kGaugeCount> currentGaugesPoints{};
    bool isDead = false;
    /// Idles in "idle_3". Getting life back ends it.
    bool stunnedIdle = false;

    Fix64 x;
    /// Of its feet.
    Fix64 y;
    /// 1 looks along +x, and -1 along -x.
    int facing = 1;
    Fix64 riseSpeed;
    Fix64 airSpeed;
    /// How far it has still to slide.
    Fix64 slide;

    // What it shows is the first of these three that is set. Moves are places in `MoveSet::moves`.
    /// The finisher that it is suffering.
    int victimOf = kNoMove;
    int currentMove = kNoMove;
    BasicMoveReference basicMove = BasicMoveReference::idle;
    /// Since that began. It runs on past the end of a loop or of a fall.
    int frame = 0;
    /// Rises whenever something begins, even the same thing again.
    int actionCount = 0;

    /// The hits of the current move that have landed or gone by.
    int hitsDone = 0;
    /// Was cast, and plays as soon as the fighter is free.
    int storedMove = kNoMove;
    /// Frames until it can act again, after a hit, a block or being parried.
    int stun = 0;
    /// The hits that it has taken in the combo that is running on it.
    int comboHits = 0;

    std::uint32_t previousInputs = 0;
    /// A press that waits for its turn, and the frames for which it still will.
    std::uint32_t bufferedButton = 0;
    int bufferFrames = 0;
    /// A hit is parried while the first is above 0. A block opens that window only when the second is 0.
    int parryFrames = 0;
    int parryCooldown = 0;
    /// Ran out of stamina, and attacks again when a good part of it is back.
    bool isWinded = false;

    bool operator==(const FighterState&) const = default;
};

struct FightState {
    /// Player 1, who starts on the left, then player 2.
    std::array<FighterState, 2> fighters;
    std::int64_t frame = 0;
    /// Both fighters hold still for this many steps, to give a blow its weight.
    int hitPause = 0;
    bool firstHitLanded = false;
    /// `RoundOver` has been reported.
    bool roundOver = false;

    /// No button does anything; cast moves still play.
    bool lockInputs = true;
    /// No walking or jumping, but for closing in to attack.
    bool lockMovements = false;

    bool hasTimer = false;
    bool timerPaused = true;
    /// Seconds left.
    Fix64 timer = 99;

    /// Nobody's centre gets further than this from the middle.
    Fix64 arenaLimit = 9;
    /// Moves on with every step. The computer decides from a copy of it, so a loaded state plays on alike.
    RandomStream random;

    /// `player` is 1 or 2.
    FighterState& Player(int player) { return fighters[player == 1 ? 0 : 1]; }
    const FighterState& Player(int player) const { return fighters[player == 1 ? 0 : 1]; }
    FighterState& Opponent(int player) { return Player(3 - player); }
    const FighterState& Opponent(int player) const { return Player(3 - player); }

    bool operator==(const FightState&) const = default;
};

}  // namespace brawn
