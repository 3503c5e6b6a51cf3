#include "sandbox/walkers/walkers.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/effects/effects.h"
#include "framework/profile/first_launch.h"

namespace brawn {
namespace {

constexpr float kFirstAppearance = 2;
constexpr float kWaitSeconds = 3.5f;
constexpr float kTurnSeconds = 0.25f;
constexpr float kShortestLeg = 0.01f;

/// Nobody comes or goes without a puff of dust.
void SetPresent(const NPCSpawner::Walker& walker, bool present) {
    effects::PlayAt(effects::DustPuff(), walker.NPC->Position()).SetParent(walker.NPC->Parent());
    walker.Star->SetActive(present);
    walker.NPC->SetActive(present);
}

}  // namespace

void NPCSpawner::Start() {
    if (IsFirstLaunch()) {
        Owner().SetActive(false);
        return;
    }
    for (const Walker& walker : walkers) StartCoroutine(SpawnWithDelay(walker, kFirstAppearance));
}

void NPCSpawner::ResetNPC(const GameObject& npc) {
    for (const Walker& walker : walkers) {
        if (&*walker.NPC != &npc) continue;
        StartCoroutine(SpawnWithDelay(walker, walker.pause));
        SetPresent(walker, false);
    }
}

Routine NPCSpawner::SpawnWithDelay(Walker walker, float seconds) {
    co_await Seconds(seconds);
    walker.NPC->SetPosition(walker.SpawnLocation).SetLocalRotation(Euler(0, 0, 0));
    SetPresent(walker, true);
}

void NPCSpawner::LateUpdate() {
    for (const Walker& walker : walkers) walker.Star->SetPosition(walker.NPC->Position() + offset);
}

Ref<GameObject> NPCMovement::ChooseTarget() const {
    if (Random::Range(0, 2) == 1 && !PatchZones.empty()) {
        for (int i = Random::Range(0, static_cast<int>(PatchZones.size())); i >= 0; --i) {
            if (PatchZones[i]->IsActiveInHierarchy()) return PatchZones[i];
        }
    }
    std::vector<Ref<GameObject>> open = Activitylocations;
    std::erase_if(open, [](const Ref<GameObject>& place) { return !place || !place->IsActiveInHierarchy(); });
    if (open.empty()) return nullptr;
    return open[Random::Range(0, static_cast<int>(open.size()))];
}

Routine NPCMovement::MoveToLocation() {
    co_await Seconds(kWaitSeconds);
    if (const Ref<GameObject> target = ChooseTarget()) {
        Animator& animator = *Owner().Get<Animator>();
        animator.SetBool("ToRun", true);
        const std::vector<Vec3> corners = route(Owner().Position(), target->Position());
        for (const Vec3 corner : corners) {
            const Vec3 leg = corner - Owner().Position();
            const float seconds = glm::length(leg) / Speed;
            if (seconds < kShortestLeg) continue;
            Tween::Rotate(Owner(), LookRotation(leg), kTurnSeconds);
            Tween::Move(Owner(), corner, seconds).SetEase(Ease::Linear);
            co_await Seconds(seconds);
        }
        animator.SetBool("ToRun", false);
    }
    spawnerInstance->ResetNPC(Owner());
}

}  // namespace brawn
