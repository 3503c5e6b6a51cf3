/*
 * Holds small scene components that work apart from one another. CameraControl chooses on each
 * frame between Follow, which eases towards the target, and free flight, where Fly moves and Look
 * turns. Look adds up drags in _smoothMouse and _mouseAbsolute, on top of the direction that Start
 * recorded. WeaponMasterUI builds its buttons once in Start, and a press leads to PlayClip. The
 * rest play animator states or run a timed scaling trial.
 */
#include "meta/debug/scene_tools.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "meta/debug/debug_functions.h"

namespace brawn {
namespace {

constexpr float kPopScale = 1.7f;
constexpr float kPopSeconds = 5;
constexpr float kPopDelay = 3, kTurnOffDelay = 5;
/// A finger's travel in pixels, as a mouse's would be read.
constexpr float kPixelsToMouse = 0.1f;

// Takes degrees, and normalises the axis because glm::angleAxis expects a unit vector.
Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

}  // namespace

void CameraControl::Start() {
    // The starting rotation replaces any targetDirection set beforehand, and its roll is dropped.
    const Vec3 euler = EulerAngles(Owner().LocalRotation());
    targetDirection = {euler.x, euler.y};
}

void CameraControl::Update() {
    if (Input::KeyDown(Key::H)) SwitchCamera();
    if (!cameraSwitch) return Follow(Time::DeltaTime());
    Fly();
    const std::optional<Touch> finger = Input::FirstTouch();
    // A finger at rest adds nothing. A move of 20 pixels is passed on as 2.
    if (finger && finger->phase == Touch::Phase::Moved) Look(finger->delta * kPixelsToMouse);
}

void CameraControl::Follow(float frameTime) {
    if (!target) return;
    // The offset is in the target's own space, distance along its x axis and height along y, so
    // the camera swings round as the target turns.
    const Vec3 wanted = target->TransformPoint({distance, height, 0});
    // Covers a share of the remaining way: with damping 5, a frame of 0.02 s covers a tenth. The
    // clamp keeps a frame longer than 0.2 s from overshooting.
    Owner().SetPosition(glm::mix(Owner().Position(), wanted, std::clamp(frameTime * damping, 0.0f, 1.0f)));
    const Vec3 aim = target->Position() + Vec3{0, heightOffset, 0};
    if (!smoothRotation) {
        Owner().LookAt(aim);
        return;
    }
    // Worked out after the move above, so the aim is taken from the camera's new place. The
    // target's own up direction makes the camera lean with it.
    const Quat wantedRotation = LookRotation(aim - Owner().Position(), target->Rotation() * kUp);
    const float share = std::clamp(frameTime * rotationDamping, 0.0f, 1.0f);
    Owner().SetRotation(glm::slerp(Owner().Rotation(), wantedRotation, share));
}

void CameraControl::Fly() {
    // Overwritten on every flying frame, so a lasting change of pace belongs in defaultSpeed or
    // fastSpeed.
    cameraSpeed = Input::KeyHeld(Key::LeftShift) ? fastSpeed : defaultSpeed;
    GameObject& moved = defaultCam ? *defaultCam : Owner();
    // The directions come from this camera even when defaultCam is what moves, so the keys follow
    // the view. Opposite keys cancel out.
    const Vec3 forward = Owner().Forward();
    const Vec3 right = Owner().Rotation() * kRight;
    Vec3 step{0};
    if (Input::KeyHeld(Key::W)) step += forward;
    if (Input::KeyHeld(Key::S)) step -= forward;
    if (Input::KeyHeld(Key::D)) step += right;
    if (Input::KeyHeld(Key::A)) step -= right;
    if (Input::KeyHeld(Key::Q)) step += kUp;
    if (Input::KeyHeld(Key::E)) step -= kUp;
    moved.SetPosition(moved.Position() + step * cameraSpeed);
}

void CameraControl::Look(Vec2 delta) {
    const Vec2 scaled = delta * sensitivity * smoothing;
    // Eases towards the scaled drag. With sensitivity 2 and smoothing 3, a steady delta of 1
    // scales to 6, and the smoothed value goes 2, 3.33 and on towards 6. Smoothing divides here,
    // so it must not be zero.
    _smoothMouse = glm::mix(_smoothMouse, scaled, 1.0f / smoothing);
    _mouseAbsolute += _smoothMouse;
    // A range of 360 or more means no limit, while 90 would hold the turn within 45 degrees either
    // way.
    if (clampInDegrees.x < 360) {
        _mouseAbsolute.x = std::clamp(_mouseAbsolute.x, -clampInDegrees.x / 2, clampInDegrees.x / 2);
    }
    // The rotation is rebuilt from the starting direction and the totals, so rounding errors do
    // not pile up from drag to drag.
    const Quat start = Euler(targetDirection.x, targetDirection.y, 0);
    Quat rotation = AngleAxis(-_mouseAbsolute.y, start * kRight) * start;
    // Bringing the up axis into the rotated frame makes this a turn about the parent's up,
    // whatever the pitch, which keeps the horizon level.
    rotation = rotation * AngleAxis(_mouseAbsolute.x, glm::inverse(rotation) * kUp);
    Owner().SetLocalRotation(rotation);
    if (clampInDegrees.y < 360) {
        _mouseAbsolute.y = std::clamp(_mouseAbsolute.y, -clampInDegrees.y / 2, clampInDegrees.y / 2);
    }
}

void WeaponMasterUI::Start() {
    if (!buttonParent || !prefabButton) return;
    const std::vector<Clip>* lines[] = {&line1_anims, &line2_anims, &line3_anims};
    std::size_t rows = 0;
    for (const std::vector<Clip>* line : lines) rows = std::max(rows, line->size());
    // The parent's grid puts the clip of line c and index r at column c, row r; a short line leaves a gap.
    for (std::size_t row = 0; row < rows; ++row) {
        // Lines of 3, 1 and 2 clips give three rows and nine copies, three of them with their
        // button switched off. The copy is made even for a gap, to hold its place in the grid.
        for (const std::vector<Clip>* line : lines) {
            const bool present = row < line->size();
            GameObject& copy = Instantiate(prefabButton, &*buttonParent);
            if (!present) {
                copy.GetInChildren<Button>()->Owner().SetActive(false);
                continue;
            }
            const std::string clip = (*line)[row].name;
            copy.name = clip;
            if (Text* label = copy.GetInChildren<Text>()) label->text = Label(clip);
            // The template must hold a Button, while its Text is optional. The listener keeps its
            // own copy of the name and checks that this component still exists when pressed.
            copy.GetInChildren<Button>()->AddListener(clip, [self = Ref<WeaponMasterUI>{*this}, clip] {
                if (self) self->PlayClip(clip);
            });
        }
    }
}

std::string WeaponMasterUI::Label(const std::string& clip) const {
    std::string label = clip;
    // Only the first occurrence is cut. With replaceName "Axe_", the clip "Axe_HeavySwing2" is
    // labelled "Heavy Swing 2".
    if (const std::size_t at = replaceName.empty() ? std::string::npos : label.find(replaceName);
        at != std::string::npos) {
        label.erase(at, replaceName.size());
    }
    return SpacedName(label);
}

void WeaponMasterUI::PlayClip(const std::string& state) {
    if (!previewAnim) return;
    // Rebinding comes first, so that a clip does not start from what the last one left behind.
    previewAnim->Rebind();
    previewAnim->Play(state);
}

void AnimationTesting::PlayAniamtion(const std::string& stateName) {
    Log::Info("Playing {}", stateName);
    if (animator) animator->Play(stateName);
}

void AnimationTesting::PlayAniamtionInLayer(const std::string& stateName) {
    Log::Info("Playing {}", stateName);
    if (animator) animator->Play(stateName, 1);
}

void TestDissolveScript::OnEnable() {
    if (!animator) return;
    // Switched on before playing, in case the animator was left disabled.
    animator->SetEnabled(true);
    animator->Play("AxeAppear");
}

void testpop::Start() {
    Invoke(&testpop::testFunc, kPopDelay);
    Invoke(&testpop::turnoff, kTurnOffDelay);
}

void testpop::testFunc() {
    Log::Info("here");
    for (const Ref<GameObject>& object : testarray) {
        if (!object || !root) continue;
        // Moved under root before the scaling starts, so the growth is measured in root's space.
        // It begins 3 seconds after Start and lasts 5.
        object->SetParent(&*root);
        Tween::Scale(*object, kPopScale, kPopSeconds);
    }
}

}  // namespace brawn

namespace brawn {

void testpop::Reload() {
    Scenes::Load(Scenes::ActiveName());
}

}  // namespace brawn
