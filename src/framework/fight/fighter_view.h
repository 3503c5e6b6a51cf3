#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace brawn {

class Animator;
class ControlsScript;
struct FighterState;

/// Makes a fighter's body show its state in the simulation: place, pose and face. It only reads the state, so
/// it shows a replay just as well.
class FighterView final : public Component {
public:
    /// Stands beside the fighter's `ControlsScript`, whose character is built already.
    void Awake() override;
    void Update() override;

    /// A blow has landed: the body flashes and shudders.
    void Flinch();

private:
    void Place(const FighterState& state, bool celebrating);
    void Pose(const FighterState& state, float stepFraction);
    void MakeFace(const FighterState& state);
    void FollowGround(const FighterState& state);
    void SetFlash(float flash);

    Ref<ControlsScript> fighter_;
    Ref<Animator> animator_;
    Ref<GameObject> ground_;
    int shownAction_ = -1;
    float yaw_ = 0;
    int flinchTicks_ = 0;
    bool angry_ = false;
    bool hurt_ = false;
    bool airborne_ = false;
    bool floored_ = false;
};

}  // namespace brawn
