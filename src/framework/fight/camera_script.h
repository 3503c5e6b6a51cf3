#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

class Camera;

/// Keeps both fighters whole and large in the picture, from -z. It has a camera of its own, which draws in
/// place of the main one for as long as the match lasts.
class CameraScript final : public Component {
public:
    /// Moves the point that is looked at, and the camera with it: for a finisher or a win of either player,
    /// and while the two are fighting.
    Vec3 playerOneOffset{0};
    Vec3 playerTwoOffset{0};
    Vec3 mountOffset{0};
    /// Moves the camera that much closer, in the same three shots.
    float playerOneDolly = 0;
    float playerTwoDolly = 0;
    float mountDolly = 0;
    /// A finishing move is playing.
    bool isKOMove = false;
    bool isWinnerCelebration = false;

    /// Cuts back to the opening shot.
    void ResetCam();
    /// Once in every fight step.
    void DoFixedUpdate();
    /// A jolt of that many world units, and a short lunge at the fighters.
    void Shake(float density);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shot {
        Vec3 focus{0};
        float yaw = 0;
        /// What fits across the picture at the focus.
        float width = 0;
        float fieldOfView = 0;
        float dolly = 0;
    };

    Shot Wanted();
    void Apply();

    Ref<Camera> camera_;
    Shot shot_;
    float lunge_ = 0;
};

}  // namespace brawn
