#include "sandbox/stations/walk_in_station.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "framework/character/gym_equipment_manager.h"
#include "framework/config/global_info.h"
#include "framework/gym/gym_modes.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/world/activity_spot.h"
#include "framework/world/sandbox_origin.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/stations/stations.h"
#include "sandbox/training/idle_income.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

constexpr float kWalkInSeconds = 0.3f;
constexpr float kWalkOutSeconds = 1.5f;
/// Toward the camera, where every station keeps its floor clear, and so far off the mat that a short step
/// back toward it does not reach it: half a second's run leaves him some way short.
constexpr float kWayOut = 13;
/// At full speed the run's steps cover this much a second; for the walk out it is slowed to his pace.
constexpr float kRunPace = 9.4f;
constexpr float kJogSpeed = kWayOut / kWalkOutSeconds / kRunPace;

Vec3 Standing(Vec3 point) {
    return {point.x, kPlayerStart.y, point.z};
}

}  // namespace

void WalkInStation::OnPlayerEnter(GameObject& entering) {
    if (std::exchange(isUsed, true)) return;
    NoteTrainingAt(Owner());
    GameAnalyticsManager::LogEvent(plan_.event);
    GameConstants::ArrowOn = false;
    const Ref<DefaultMainMenu> home = DefaultMainMenu::instance;
    OnWalkIn(home ? &*home : nullptr);
    Owner().Get<ActivitySpot>()->SetShown(false);
    if (home) home->kitsMenu->SetActive(false);

    player_ = entering;
    Vexa::FreezePlayer();
    // Until he is free again nothing may shove him off the spot: not his own run-up, and not a growing body.
    Rigidbody& body = *entering.Get<Rigidbody>();
    body.isKinematic = true;
    body.velocity = Vec3{0};
    WalkTo(plan_.modePoint, kWalkInSeconds, &WalkInStation::OpenMode);
}

void WalkInStation::OnWalkIn(DefaultMainMenu* home) {
    if (home && !home->incomeTimer->IsActive()) home->IncomeBubble->SetActive(true);
}

void WalkInStation::ShowCards(DefaultMainMenu& home) {
    home.UpdateButtons->SetActive(true);
}

void WalkInStation::OpenMode() {
    if (plan_.modeIndex >= std::ssize(Vexa::config.gymModes)) {
        Log::Error("No gym mode is configured at index {}", plan_.modeIndex);
        return WalkOut();
    }
    if (DefaultMainMenu::instance) ShowCards(*DefaultMainMenu::instance);
    SetRunning(false);
    GameObject& mode = Instantiate(Vexa::config.gymModes.at(plan_.modeIndex).prefab, nullptr,
                                   [this](GameObject& root) { root.SetPosition(plan_.modePoint); });
    Vexa::gymModes = mode.Get<GymModes>();
    Vexa::gymModes->OnShow();
}

void WalkInStation::WalkOut() {
    if (!isUsed || !player_ || std::exchange(walkingOut_, true)) return;
    GameConstants::ArrowOn = false;
    DestroyOwner(Vexa::gymModes);
    Destroy(player_->Get<IdleIncome>());
    player_->Get<CharacterSandboxMovement>()->ReattachAnimator();
    player_->Get<Animator>()->speed = kJogSpeed;
    WalkTo(plan_.modePoint - kRight * kWayOut, kWalkOutSeconds, &WalkInStation::FinishWalkOut);
}

void WalkInStation::FinishWalkOut() {
    const Ref<DefaultMainMenu> home = DefaultMainMenu::instance;
    OnWalkedOut(home ? &*home : nullptr);
    isUsed = walkingOut_ = false;
    Owner().Get<ActivitySpot>()->SetShown(true);
    SetRunning(false);
    player_->Get<Animator>()->speed = 1;
    player_->Get<Rigidbody>()->isKinematic = false;
    Vexa::ReleasePlayer();
}

void WalkInStation::OnWalkedOut(DefaultMainMenu* home) {
    if (home) home->kitsMenu->SetActive(true);
}

GymEquipmentManager* WalkInStation::Equipment() const {
    return player_ ? player_->Get<GymEquipmentManager>() : nullptr;
}

void WalkInStation::WalkTo(Vec3 place, float seconds, void (WalkInStation::*arrive)()) {
    player_->SetRotation(LookRotation(Standing(place) - Standing(player_->Position())));
    SetRunning(true);
    Tween::Move(*player_, Standing(place), seconds)
        .SetEase(Ease::Linear)
        .SetOwner(*this)
        // A screen that takes the town away, such as the options, may switch the station off in the very
        // tick in which he arrives: then there is nobody left to train or to release.
        .OnComplete([this, arrive] {
            if (IsActiveAndEnabled()) (this->*arrive)();
        });
}

void WalkInStation::SetRunning(bool running) {
    player_->Get<Animator>()->SetBool("ToRun", running);
}

}  // namespace brawn
