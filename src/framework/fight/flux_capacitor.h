#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/game_object.h"
#include "framework/fight/vexa_controller.h"
#include "framework/fix64.h"

namespace brawn {

class ControlsScript;
class RunningFight;
struct FightState;

/// The fight's loop: steps the simulation, tells the game what happened in it, and runs the rounds.
class FluxCapacitor final : public Component {
public:
    FluxCapacitor();
    ~FluxCapacitor() override;

    /// Player 1's and player 2's.
    VexaController controllers[2];

    /// One fight step. Delayed actions and screens have theirs even when there is no fight.
    void DoFixedUpdate();

    /// Cancels both fighters' moves and settles the round by the life that they have left.
    void EndRound();
    void SetWinner(ControlsScript& winner);
    void NewRound();
    void ActivateCharacters();
    /// The loser has been revived: the winner's last round does not count, and another starts.
    void ReviveSuccess(ControlsScript& winner);
    /// The winner celebrates and the game ends, at once.
    void ReviveFailed(ControlsScript& winner, Fix64 timer = 0);

    /// Writes the state of a recent fight frame to `networkOptions.textFilePath`, in the data folder.
    void CreateLogFile(std::int64_t frame);
    /// The same for any state, such as a recorded one.
    void CreateLogFile(const FightState& state);

    // For the hub and the rest of the fight engine.

    /// Spawns the two chosen fighters under the match's root.
    void BeginMatch(GameObject& root);
    void EndMatch();
    /// The latest match; null before the first.
    RunningFight* Fight() const { return fight_.get(); }

private:
    void StartRound();
    void CastRound();
    void SetTimer();
    void StepFight(std::uint32_t player1Inputs, std::uint32_t player2Inputs);
    void StepScreens(std::uint32_t player1Inputs, std::uint32_t player2Inputs);

    std::unique_ptr<RunningFight> fight_;
    std::uint32_t previousInputs_[2] = {};
};

}  // namespace brawn
