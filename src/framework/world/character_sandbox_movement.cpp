#include "framework/world/character_sandbox_movement.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "engine/ui/event_system.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/world/joystick.h"
#include "framework/world/sandbox_origin.h"

namespace brawn {
namespace {

constexpr float kDeadZonePixels = 0.1f;
// Against a move speed of 20 this settles at 16 units a second, and stops in about a tenth of one.
constexpr float kDrag = 75;
constexpr float kControllerFade = 0.2f;

}  // namespace

CharacterSandboxMovement& CharacterSandboxMovement::AddTo(GameObject& character) {
    character.Add<CapsuleCollider>(0.5f, 1.88056f, Vec3{0, 0.8674852f, 0});
    Rigidbody& body = character.Add<Rigidbody>();
    // Both maps are level. Held against the edge of a bed or a step, a hard drag would otherwise turn into a
    // climb, up the wall behind it and over.
    body.constraints = Rigidbody::FreezeRotation | Rigidbody::FreezePositionY;
    body.horizontalDrag = kDrag;
    body.friction = 0;
    return character.Add<CharacterSandboxMovement>();
}

void CharacterSandboxMovement::ReattachAnimator() {
    const auto* gymController = Resources::Load<AnimatorController>(kControllerResource);
    if (gymController) Owner().GetOrAdd<Animator>().SetController(*gymController, kControllerFade);
}

void CharacterSandboxMovement::Start() {
    GameConstants::InactiveinSandbox = true;
    ReattachAnimator();
}

void CharacterSandboxMovement::OnEnable() {
    // Nothing lets him fall to the ground from where a walk or a show has set him down, a little above it.
    const Vec3 at = Owner().Position();
    if (at.y != kGroundHeight) Owner().SetPosition({at.x, kGroundHeight, at.z});
}

void CharacterSandboxMovement::Update() {
    if (Time::Scale() == 0) return;
    // A finger on a button or a list is not meant for the player.
    if (!Input::PointerHeld() || EventSystem::IsPointerOverUi()) {
        if (dragStartPosition) GameConstants::InactiveinSandbox = true;
        return EndDrag();
    }
    const Vec2 finger = Input::PointerPosition();
    if (Input::PointerDown() || !dragStartPosition) {
        dragStartPosition = finger;
    } else {
        Steer(finger - *dragStartPosition);
    }
    if (Joystick::instance) Joystick::instance->Show(*dragStartPosition, finger);
}

void CharacterSandboxMovement::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "RightFoot") Vexa::PlaySound({"sounds/footstep.wav"});
    if (event.name == "LeftFoot") Vexa::PlaySound({"sounds/footstep_left.wav"});
}

void CharacterSandboxMovement::Steer(Vec2 drag) {
    // The camera looks along +x, so up on the screen is +x and right is -z.
    Owner().Get<Rigidbody>()->AddForce(Normalized({drag.y, 0, -drag.x}) * moveSpeed,
                                       ForceMode::VelocityChange);
    const bool running = glm::length(drag) > kDeadZonePixels;
    if (running) Owner().SetRotation(Euler(0, glm::degrees(std::atan2(drag.x, drag.y)) + 90, 0));
    Owner().GetOrAdd<Animator>().SetBool("ToRun", running);
    GameConstants::InactiveinSandbox = !running;
}

void CharacterSandboxMovement::EndDrag() {
    if (!std::exchange(dragStartPosition, std::nullopt)) return;
    if (auto* playerAnimator = Owner().Get<Animator>()) playerAnimator->SetBool("ToRun", false);
    if (Joystick::instance) Joystick::instance->Hide();
}

}  // namespace brawn
