#pragma once

// The rules of the fight: what one step does to a `FightState`. Nothing here knows of the scene.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/fight/sim/fight_state.h"

namespace brawn {

struct CharacterInfo;

struct FightEvent {
    enum class Kind {
        /// `player` began `move`.
        Move,
        /// `player` began `basicMove`.
        BasicMove,
        /// `player` lands `hit` of `move`. Told before the damage, which is then its `baseDamage`.
        Hit,
        /// `player` blocked, or parried, `hit` of the other's `move`.
        Block,
        Parry,
        /// These three follow the `Hit` of `player`. A combo's `value` is its hits, from 2 on.
        CounterHit,
        FirstHit,
        Combo,
        /// The life of `player` is now `value`.
        LifeChange,
        /// `player` turned, and `value` is its `facing`.
        SideSwitch,
        IntroStart,
        IntroFinish,
        OutroStart,
        OutroFinish,
        /// `player` has just lost its last life point.
        KnockOut,
        /// `value` seconds are left.
        Timer,
        TimeOver,
        /// The fall or the finisher is over, or the time. `player` won; on time a tie goes to player 1.
        RoundOver,
    };

    Kind kind = Kind::Move;
    /// 1 or 2; 0 for the timer.
    int player = 0;
    const MoveInfo* move = nullptr;
    const Hit* hit = nullptr;
    BasicMoveReference basicMove = BasicMoveReference::idle;
    Fix64 value = 0;
};

/// Hears each event at its moment. It may change the state and call `CastMove` or `SetLife`, but must not
/// step the fight or destroy it.
using FightListener = std::function<void(const FightEvent&)>;

/// Two fighters at their marks with full life and gauges, and the inputs locked.
FightState NewFight(const CharacterInfo& player1, const CharacterInfo& player2, RandomStream random);
/// Makes player 2 a punching bag at `x`, and stands player 1 within reach of it.
void MakePunchingBag(FightState& state, Fix64 x);
/// Back to the marks with full life and gauges. The stats, the locks and the timer stay.
void ResetRound(FightState& state);

/// The animator state that the fighter is in. `FighterState::frame` is how far into it.
std::string_view AnimationState(const FighterState& fighter, const MoveSet& moves);
/// Every field, one to a line, for the log.
std::string DescribeFight(const FightState& state, const MoveSet& moves);

/// Works on a state that it does not own, and keeps nothing of its own: make one wherever it is needed.
class FightSim {
public:
    static constexpr int kStepsPerSecond = 60;

    FightSim(FightState& state, const MoveSet& moves, FightListener listener = {});

    /// One step, from the `FightButton` bits that are down. A tap is a bit that was up in the step before.
    void Step(std::uint32_t player1Inputs, std::uint32_t player2Inputs);

    /// Plays a move for free, whatever the locks: at once if overriding, else when the fighter is free.
    /// "Intro" and "Outro" are cast like any other. False if the move set has no such move.
    bool CastMove(int player, std::string_view moveName, bool overrideCurrentMove,
                  bool forceGrounded = false);
    /// Drops the current move, the stored one and the buffered press.
    void CancelMove(int player);
    /// True if that killed it. With `doesntKill` it keeps 1 point.
    bool Damage(int player, Fix64 amount, bool doesntKill);
    /// At 0 it is knocked out, and above 0 the dead stand up again.
    void SetLife(int player, Fix64 lifePoints);

    /// What this object has told its listener, in order.
    const std::vector<FightEvent>& Events() const { return events_; }

private:
    // fight_sim.cpp
    void Tell(const FightEvent& event);
    void StartMove(int player, int move);
    void EndMove(int player);
    void PlayBasic(int player, BasicMoveReference basicMove, bool restart = false);
    void Advance(int player);
    void StepRound();
    // fight_actions.cpp
    void ReadButtons(int player, std::uint32_t inputs);
    void Act(int player);
    bool TryAttack(int player, int move);
    void MoveBodies();
    // fight_hits.cpp
    void Strike(int player);
    void Guard(int player, const MoveInfo& move, const Hit& hit);
    void Land(int player, const MoveInfo& move, const Hit& hit);

    FightState& state_;
    const MoveSet& moves_;
    FightListener listener_;
    std::vector<FightEvent> events_;
};

}  // namespace brawn
