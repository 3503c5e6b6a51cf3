#include "sandbox/dates/date_collider.h"

#include "engine/animation/animator.h"
#include "framework/profile/first_launch.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/dates/circular_path_movement.h"
#include "sandbox/dates/date_controller.h"

namespace brawn {
namespace {

constexpr float kSecondsToWalkAway = 1.5f;

}  // namespace

void DateCollider::Start() {
    if (IsFirstLaunch()) Owner().Get<CapsuleCollider>()->SetEnabled(false);
}

void DateCollider::OnPlayerEnter(GameObject& player) {
    auto& movement = *player.Get<CharacterSandboxMovement>();
    if (!movement.IsEnabled() || !DefaultMainMenu::instance) return;
    GameConstants::GirlNumber = GirlNumber;
    movement.Deactivate();
    Character = player;
    SetWalking(false);
    DefaultMainMenu::instance->DateMenuActive();
    DateController::instance->DateColliderinstance = *this;
}

void DateCollider::Reactivate() {
    if (Character) Character->Get<CharacterSandboxMovement>()->Reactive();
    SetWalking(true);
    SetTriggers(false);
    StartCoroutine(ResetTriggers());
}

Routine DateCollider::ResetTriggers() {
    co_await Seconds(kSecondsToWalkAway);
    SetTriggers(true);
}

std::array<GameObject*, 3> DateCollider::Girls() const {
    return {&Owner(), &Girl1->Owner(), &Girl2->Owner()};
}

void DateCollider::SetWalking(bool walking) {
    for (GameObject* girl : Girls()) {
        girl->Get<Animator>()->speed = walking ? 1 : 0;
        girl->Get<CircularPathMovement>()->SetEnabled(walking);
    }
}

void DateCollider::SetTriggers(bool enabled) {
    for (GameObject* girl : Girls()) girl->Get<CapsuleCollider>()->SetEnabled(enabled);
}

}  // namespace brawn
