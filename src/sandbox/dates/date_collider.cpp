/*
 * Stops all three women and opens the date menu when the player walks into one of them.
 * OnPlayerEnter records the player here and this trigger in DateController, whose refusal comes
 * back through Reactivate. That frees the player, sets the women walking and keeps each trigger
 * off until he is out of reach.
 */
#include "sandbox/dates/date_collider.h"

#include "engine/animation/animator.h"
#include "framework/profile/first_launch.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/dates/circular_path_movement.h"
#include "sandbox/dates/date_controller.h"

namespace brawn {
namespace {

constexpr float kSecondsToWalkAway = 1.5f;
/// Between the two, beyond the farthest that her walk takes her.
constexpr float kClearance = 1;

}  // namespace

void DateCollider::Start() {
    // Here only ResetTriggers switches the capsule on again.
    if (IsFirstLaunch()) Owner().Get<CapsuleCollider>()->SetEnabled(false);
}

void DateCollider::OnPlayerEnter(GameObject& player) {
    auto& movement = *player.Get<CharacterSandboxMovement>();
    if (!movement.IsEnabled() || !DefaultMainMenu::instance) return;
    // The menu picks its picture by this number, so it is set before the menu opens.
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
    for (DateCollider* girl : Girls()) girl->WaitForLeaving(Character);
}

void DateCollider::WaitForLeaving(Ref<GameObject> player) {
    Owner().Get<CapsuleCollider>()->SetEnabled(false);
    // An earlier wait still running would switch the trigger on too soon.
    StopAllCoroutines();
    StartCoroutine(ResetTriggers(player));
}

// Standing where he said no, he would meet her again at every round of her walk, and be asked each time.
Routine DateCollider::ResetTriggers(Ref<GameObject> player) {
    co_await Seconds(kSecondsToWalkAway);
    while (player && !IsOutOfReach(*player)) co_await NextFrame();
    Owner().Get<CapsuleCollider>()->SetEnabled(true);
}

// Works on the ground plane, with height left out. The centre is the mean of the waypoints and the
// loop is the distance to the farthest. For a square with corners (0, 0) and (4, 4) that is (2, 2)
// and about 2.83; with two radii of 0.5, he has to be more than 4.83 away. Without waypoints her
// own position is the centre.
bool DateCollider::IsOutOfReach(const GameObject& player) const {
    const auto ground = [](Vec3 point) { return Vec2{point.x, point.z}; };
    const auto& path = Owner().Get<CircularPathMovement>()->waypoints;
    Vec2 center = ground(Owner().Position());
    float loop = 0;
    if (!path.empty()) {
        center = Vec2{0};
        for (const auto& point : path) center += ground(point->Position()) / float(path.size());
        for (const auto& point : path)
            loop = std::max(loop, glm::distance(ground(point->Position()), center));
    }
    const auto* body = player.Get<CapsuleCollider>();
    const float girths =
        Owner().Get<CapsuleCollider>()->WorldExtents().radius + (body ? body->WorldExtents().radius : 0);
    return glm::distance(ground(player.Position()), center) > loop + girths + kClearance;
}

std::array<DateCollider*, 3> DateCollider::Girls() {
    return {this, Girl1->Owner().Get<DateCollider>(), Girl2->Owner().Get<DateCollider>()};
}

void DateCollider::SetWalking(bool walking) {
    for (DateCollider* girl : Girls()) {
        girl->Owner().Get<Animator>()->speed = walking ? 1 : 0;
        girl->Owner().Get<CircularPathMovement>()->SetEnabled(walking);
    }
}

}  // namespace brawn
