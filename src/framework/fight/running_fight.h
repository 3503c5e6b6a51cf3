#pragma once

#include <deque>

#include "engine/scene/game_object.h"
#include "framework/fight/sim/fight_sim.h"

namespace brawn {

/// One match's simulation, wired to the hub: whatever happens in it is raised as an event, seen and heard.
class RunningFight {
public:
    /// How many of the latest frames `StateAt` knows.
    static constexpr std::size_t kHistoryLength = 360;

    FightState state;
    /// The origin of the simulation's space, and the parent of both fighters.
    Ref<GameObject> ring;
    /// The fighters' buttons in the latest step.
    std::array<std::uint32_t, 2> inputs{};
    /// In slow motion, how much of the next step has gone by.
    Fix64 stepFraction;
    /// The intros that are still playing.
    int introsLeft = 0;
    /// Who has won a round that is not settled yet, and who has won the match; 0 for nobody.
    int roundWinner = 0;
    int matchWinner = 0;

    /// The latest match's. Its state can still be read after the match has ended.
    static RunningFight& Current();

    /// For changing the state in a way that the game hears of.
    FightSim Sim();
    /// One step with the players' buttons. The computer presses its own.
    void Step(std::array<std::uint32_t, 2> pressed);
    /// Null for a frame that is not in the history.
    const FightState* StateAt(std::int64_t frame) const;

private:
    void Hear(const FightEvent& event);

    std::deque<FightState> history_;
    bool outroAnnounced_ = false;
};

}  // namespace brawn
