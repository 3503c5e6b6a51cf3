/*
 * Keeps an arrow by the player that points to the next place to go. NewLocations scans for
 * stations and fights and picks a target by the number of lessons played; LateUpdate then places
 * the arrow every frame while ArrowOn is set. Once ArrowOn is cleared the owner switches itself
 * off, so something else has to activate it again. ArrowPool lends out spare arrows, and
 * ArrowSetter gives the home screen its arrow object.
 */
#include "sandbox/guide/arrow_controller.h"

#include "battles/entry/battle_zones.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/stations/stations.h"

namespace brawn {
namespace {

constexpr float kArrowScale = 1.15f;
constexpr Vec3 kArrowOffset{1, 0.6f, 0};
/// The bench is behind a gate, and is never pointed at.
constexpr Station kTargets[]{Station::Squats, Station::Punching, Station::Dumbell, Station::PushUp,
                             Station::PushUpFarm};

}  // namespace

void ArrowController::Awake() {
    arrow = Owner().AddChild(arrowTemplate).SetLocalScale(kArrowScale);
    NewLocations();
}

void ArrowController::LateUpdate() {
    if (!GameConstants::ArrowOn) {
        Owner().SetActive(false);
        // Forgotten so that the next activation chooses afresh.
        LookedAtLocation = nullptr;
        return;
    }
    if (!LookedAtLocation) NewLocations();
    arrow->SetActive(LookedAtLocation && Vexa::player);
    UpdateArrowPositions();
}

void ArrowController::ScanLocations() {
    Activitylocations.clear();
    Fightlocations.clear();
    Log::Info("{}point at activity", GameConstants::PointAtActivity ? "True" : "False");
    for (const Station station : kTargets) {
        if (GameObject* found = FindStation(station)) Activitylocations.emplace_back(found);
    }
    // The order matters: with the fighting zone present, the slap zone lands at index 1, where
    // NewLocations looks for it.
    const Ref<Component> zones[]{FightingController::instance, SlapController::instance,
                                 SumoController::instance, ArmWrestleController::instance};
    for (const Ref<Component>& zone : zones) {
        if (zone) Fightlocations.emplace_back(zone->Owner());
    }

    const bool foundAny = !Activitylocations.empty() || !Fightlocations.empty();
    if (foundAny) {
        Log::Info("Total Active Activies:{}", Activitylocations.size());
        Log::Info("Total Active Fights:{}", Fightlocations.size());
    }
    // With nowhere to point, the whole owner goes off, and LateUpdate with it.
    Owner().SetActive(foundAny);
}

void ArrowController::NewLocations() {
    ScanLocations();
    // Cleared first, so a lesson whose place is not found leaves no target and LateUpdate hides
    // the arrow.
    LookedAtLocation = nullptr;
    const int lessons = GameConstants::GetPref("Turtorialplayed");
    if (lessons == 0) {
        if (!Activitylocations.empty()) LookedAtLocation = Activitylocations.front();
    } else if (lessons == 1) {
        // After the first squats comes the first slap.
        if (Fightlocations.size() > 1) LookedAtLocation = Fightlocations[1];
    } else if (Activitylocations.empty()) {
        GameConstants::ArrowOn = false;
    } else {
        // Anywhere but straight back to where he has just trained, unless there is nowhere else.
        std::vector<Ref<GameObject>> choice = Activitylocations;
        const std::optional<Station> left = LastTrainedAt();
        // With squats, punching and push-ups found and squats trained last, the pick is between
        // the other two; if squats are the only find, they stay.
        if (left && choice.size() > 1) std::erase(choice, Ref<GameObject>{FindStation(*left)});
        LookedAtLocation = Random::Pick(choice);
    }
}

void ArrowController::UpdateArrowPositions() {
    if (!arrow || !LookedAtLocation || !Vexa::player) return;
    const Vec3 player = Vexa::player->Position();
    const Vec3 direction = Normalized(LookedAtLocation->Position() - player);
    // The first offset runs along the direction to the target; the second is fixed in the world
    // and does not turn with it.
    arrow->SetPosition(player + direction * frontOffset + kArrowOffset);
    // The direction is zero when the player stands exactly on the target; the arrow then keeps its
    // last rotation.
    if (direction != Vec3{0}) arrow->SetRotation(LookRotation(direction));
}

// Borrows from the pool to grow and drops from the end to shrink: from 5 to 3, the last two are
// switched off, which is what marks them as free for GetArrow. A negative count is taken as 0.
void ArrowController::AdjustArrowCount(int requiredNumberOfArrows) {
    while (std::ssize(arrows) < requiredNumberOfArrows)
        arrows.emplace_back(ArrowPool::Instance->GetArrow())->SetParent(&Owner());
    while (std::ssize(arrows) > std::max(requiredNumberOfArrows, 0)) {
        arrows.back()->SetActive(false);
        arrows.pop_back();
    }
}

void ArrowPool::Awake() {
    Instance = *this;
    for (int i = 0; i < initialPoolSize; ++i)
        pool.emplace_back(Owner().AddChild(arrowTemplate).SetActive(false));
}

GameObject& ArrowPool::GetArrow() {
    // By its own switch: one that is lent out to a hidden controller is not free.
    for (const Ref<GameObject>& arrow : pool) {
        if (arrow && !arrow->IsActive()) return arrow->SetActive(true);
    }
    // When none is free the pool grows, and the new arrow stays in it for later loans.
    return *pool.emplace_back(Instantiate(arrowTemplate));
}

void ArrowSetter::Update() {
    const Ref<DefaultMainMenu> home = DefaultMainMenu::instance;
    // Checked every frame, so a home screen that is built again gets its arrow too.
    if (home && !home->Arrow) home->Arrow = Owner().Child(0);
}

}  // namespace brawn
