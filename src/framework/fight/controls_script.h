#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "framework/config/character_info.h"
#include "framework/fight/move_info.h"

namespace brawn {

struct HitTypeOptions;

/// A fighter as the rest of the game knows it. Its numbers live in the simulation; this reads and changes
/// them.
class ControlsScript final : public Component {
public:
    static constexpr int kGaugeCount = 4;
    /// The gauge that moves are paid from.
    static constexpr int kStaminaGauge = 0;

    int playerNum = 1;
    /// This match's own copy. A change to `baseDamage` counts from the next damage dealt, even inside
    /// `OnHit`.
    CharacterInfo myInfo;
    Ref<ControlsScript> opControlsScript;
    /// The body, with the `Animator`, a `ParticleEffectsPlayer` and a `HitBoxesScript`.
    Ref<GameObject> character;
    int roundsWon = 0;
    /// On the winner: the loser has had the offer of a revive.
    bool revived = false;
    /// Any round that this fighter wins ends the match.
    bool challengeMode = false;
    bool inhibitGainWhileDraining = false;

    Fix64 currentLifePoints() const;
    /// Raises `OnLifePointsChange`.
    void SetLifePoints(Fix64 points);
    bool isDead() const;
    /// The hits that this fighter has taken in a row; 0 once it has recovered.
    int comboHits() const;
    Fix64 currentGaugesPoints(int gauge) const;
    /// Not capped.
    void AddGauge(Fix64 gaugeGain, int targetGauge);
    /// Lets the gauges fill again, and forgets the move that was waiting.
    void ResetDrainStatus(bool clearGauge);

    /// Null in a basic move.
    const MoveInfo* currentMove() const;
    /// `move` is one of `config.moveSet`, or null for nothing. Without `overrideCurrentMove` it waits its
    /// turn.
    void CastMove(const MoveInfo* move, bool overrideCurrentMove = true, bool forceGrounded = false,
                  bool castWarning = false);
    /// Shows that state of the move set's animator for the basic move: "idle_3" for `idle` is the stunned
    /// idle, and "idle" undoes it. A new round undoes it too.
    void SetBasicMoveAnimation(BasicMoveReference basicMove, std::string animName);

    /// Deepens the dent of a character that has a `BlendshapesManager`.
    void BlendPunchingBag();
    /// Vibrates as the options ask, if haptics are on.
    static void HapticsCheck(const HitTypeOptions& options);
};

}  // namespace brawn
