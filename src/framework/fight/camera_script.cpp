/*
 * Frames the fight as a shot: a focus, a yaw, a width in world units, a field of view and a dolly.
 * `Wanted` derives the ideal shot from the running fight, `DoFixedUpdate` eases `shot_` toward it
 * step by step, and `Apply` turns `shot_` into a camera position. `ResetCam` jumps there without
 * easing. `Wanted` also sets `isKOMove` and, in an ending, the shared camera options, so it is
 * more than a query.
 */
#include "framework/fight/camera_script.h"

#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "framework/config/global_info.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/hit_boxes_script.h"
#include "framework/fight/running_fight.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

constexpr float kBodyHeight = 7.5f;
constexpr float kPictureShape = 9.0f / 16;

constexpr float kFightFieldOfView = 55;
constexpr float kEndingFieldOfView = 40;
constexpr float kFarEndingFieldOfView = 25;
constexpr float kEndingHeight = 8;

/// From behind player 1's shoulder, which brings the two closer together in a narrow picture.
constexpr float kFightYaw = 12;
constexpr float kFinisherYaw = 14;
constexpr float kClosestWidth = 10.5f;
constexpr float kWinnerWidth = 9;
/// Beside the fighters' centres, and beside the bones of a finisher.
constexpr float kFightMargin = 5.8f;
constexpr float kFinisherMargin = 5.5f;
/// Keeps a jumper's head clear of the life bars.
constexpr float kWidthPerRise = 1.1f;
/// Above the waist, so that the fighters stand below the life bars and above the pad.
constexpr float kFocusHeight = 4.3f;

/// The share of the way to the wanted shot that one step covers. It backs off faster than it closes in.
constexpr float kFollowRate = 0.09f;
constexpr float kWidenRate = 0.2f;
constexpr float kLungePerShake = 1.6f;
constexpr float kLungeKept = 0.86f;

// Half of the width seen at distance 1, for a vertical angle in degrees: 55 gives tan(27.5°) ×
// 9/16, about 0.293.
float HalfWidthAtOne(float fieldOfView) {
    return std::tan(glm::radians(fieldOfView) / 2) * kPictureShape;
}

/// In the ring's space.
Bounds BonesOf(const ControlsScript& fighter, Bounds box) {
    const GameObject& ring = *fighter.Owner().Parent();
    for (const HitBox& part : HitBoxesScript::On(*fighter.character).hitBoxes) {
        if (part.bodyPart != BodyPart::root)
            box.Include(ring.InverseTransformPoint(part.position->Position()));
    }
    return box;
}

void ShowMainCamera(bool shown) {
    if (Vexa::mainCamera) Vexa::mainCamera->Get<Camera>()->SetEnabled(shown);
}

}  // namespace

void CameraScript::Awake() {
    Owner().tag = Camera::kMainTag;
    camera_ = Owner().Add<Camera>();
    // Comes last, since it reads the running fight and moves `camera_`.
    ResetCam();
}

void CameraScript::OnEnable() {
    ShowMainCamera(false);
}

void CameraScript::OnDisable() {
    ShowMainCamera(true);
}

void CameraScript::ResetCam() {
    GameConstants::isFarCombo = isKOMove = isWinnerCelebration = false;
    Vexa::config.cameraOptions.initialFieldOfView = kFightFieldOfView;
    // The flag and the field of view are set first because `Wanted` reads them.
    shot_ = Wanted();
    Apply();
}

void CameraScript::DoFixedUpdate() {
    const Shot wanted = Wanted();
    shot_.focus = Lerp(shot_.focus, wanted.focus, wanted.width > shot_.width ? kWidenRate : kFollowRate);
    // Closing in takes half the usual rate: from 20.5 toward 10.5 one step gives 20.05, while
    // widening from 10.5 toward 20.5 gives 12.5.
    shot_.width = Lerp(shot_.width, wanted.width, wanted.width > shot_.width ? kWidenRate : kFollowRate / 2);
    for (float Shot::*part : {&Shot::yaw, &Shot::fieldOfView, &Shot::dolly}) {
        shot_.*part = Lerp(shot_.*part, wanted.*part, kFollowRate);
    }
    Apply();
    // Decays after `Apply`, so a lunge is first seen at full strength; five steps leave about 47 %
    // of it.
    lunge_ *= kLungeKept;
}

void CameraScript::Shake(float density) {
    CameraShake::Shake(density);
    // The stronger lunge wins, so quick blows do not add up.
    lunge_ = std::max(lunge_, density * kLungePerShake);
}

CameraScript::Shot CameraScript::Wanted() {
    const RunningFight& fight = RunningFight::Current();
    CameraOptions& options = Vexa::config.cameraOptions;
    const int victim = fight.state.Player(1).victimOf != FighterState::kNoMove   ? 1
                       : fight.state.Player(2).victimOf != FighterState::kNoMove ? 2
                                                                                 : 0;
    // The match winner or, during a finisher, the victim's opponent: 3 - 1 gives 2. Zero means an
    // ordinary shot of both.
    const int star = fight.matchWinner ? fight.matchWinner : victim ? 3 - victim : 0;
    isKOMove = victim && !fight.matchWinner;

    if (!star) {
        const FighterState& one = fight.state.Player(1);
        const FighterState& two = fight.state.Player(2);
        const float rise = static_cast<float>(std::max(one.y, two.y)) / 2;
        const float apart = std::abs(static_cast<float>(one.x - two.x));
        // Fighters 10 apart get a width of 15.8, and those 2 apart the least, 10.5. A jump to 4 is
        // a rise of 2, which lifts the focus by 2 and adds 2.2 to the width.
        return {.focus = Vec3{static_cast<float>(one.x + two.x) / 2, kFocusHeight + rise, 0} + mountOffset,
                .yaw = kFightYaw,
                .width = std::max(kClosestWidth, apart + kFightMargin) + rise * kWidthPerRise,
                .fieldOfView = options.initialFieldOfView,
                .dolly = mountDolly};
    }

    options.initialFieldOfView = GameConstants::isFarCombo ? kFarEndingFieldOfView : kEndingFieldOfView;
    options.height3d = kEndingHeight;
    const ControlsScript& hero = *Vexa::GetControlsScript(star);
    Shot shot{.focus = star == 1 ? playerOneOffset : playerTwoOffset,
              .fieldOfView = options.initialFieldOfView,
              .dolly = star == 1 ? playerOneDolly : playerTwoDolly};
    const float side = static_cast<float>(fight.state.Player(star).facing);
    if (isKOMove) {
        const Bounds both = BonesOf(hero, BonesOf(*hero.opControlsScript, {}));
        shot.focus += Vec3{both.Center().x, std::max(kFocusHeight, both.Center().y), 0};
        shot.yaw = -side * kFinisherYaw;
        // Height counts too: a bone 16 up asks for 16 × 9/16 + 5.5 = 14.5.
        shot.width = std::max(
            {kClosestWidth, both.Size().x + kFinisherMargin, both.max.y * kPictureShape + kFinisherMargin});
    } else {
        shot.focus += Vec3{hero.Owner().LocalPosition().x, kFocusHeight, 0};
        shot.yaw = side * kFightYaw;
        shot.width = kWinnerWidth;
    }
    return shot;
}

void CameraScript::Apply() {
    const CameraOptions& options = Vexa::config.cameraOptions;
    const float reach = 2 * HalfWidthAtOne(shot_.fieldOfView);
    const float furthest = kClosestWidth / reach + static_cast<float>(options.maxDistance) * kBodyHeight;
    // Width over reach is distance: 10.5 at 55 degrees needs about 17.9. The cap applies before
    // the dolly is taken off.
    const float distance = std::min((shot_.width - lunge_) / reach, furthest) - shot_.dolly;

    Vec3 eye = shot_.focus - Euler(0, shot_.yaw, 0) * kForward * distance;
    // Overrides the height, so the rotation must be worked out afterwards, from the final eye.
    eye.y = options.height3d;
    camera_->fieldOfView = shot_.fieldOfView;
    Owner().SetLocalPosition(eye).SetLocalRotation(LookRotation(shot_.focus - eye));
}

}  // namespace brawn
