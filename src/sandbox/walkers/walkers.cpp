#include "sandbox/walkers/walkers.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/effects/effects.h"
#include "framework/hub/vexa.h"
#include "framework/profile/first_launch.h"
#include "sandbox/stations/stations.h"

namespace brawn {
namespace {

constexpr float kFirstAppearance = 2;
constexpr float kWaitSeconds = 3.5f;
/// A turn to a new leg takes about this long.
constexpr float kTurnSeconds = 0.25f;
/// Between a walker and the player, who steps no nearer.
constexpr float kRoom = 0.5f;
/// A walker kept this long from his way by the player gives up and goes.
constexpr float kLongestHold = 1.5f;
/// His place is kept in his parent's space, so he may never stand exactly on a corner given in the world's.
constexpr float kArrived = 0.01f;

/// Nobody comes or goes without a puff of dust.
void SetPresent(const NPCSpawner::Walker& walker, bool present) {
    effects::PlayAt(effects::DustPuff(), walker.NPC->Position()).SetParent(walker.NPC->Parent());
    walker.Star->SetActive(present);
    walker.NPC->SetActive(present);
}

Vec2 Ground(Vec3 point) {
    return {point.x, point.z};
}

float Girth(const GameObject& character) {
    const auto* body = character.Get<CapsuleCollider>();
    return body ? body->WorldExtents().radius : 0;
}

/// Whether a body that size at `place` would stand in the player's way.
bool IsByThePlayer(Vec3 place, float girth) {
    const Ref<GameObject> player = Vexa::player;
    return player &&
           glm::distance(Ground(place), Ground(player->Position())) < girth + Girth(*player) + kRoom;
}

/// Whether he stands where the camera sees him in front of the player.
bool HidesThePlayer(const GameObject& walker) {
    const Ref<GameObject> player = Vexa::player, camera = Vexa::mainCamera;
    if (!player || !camera) return false;
    const Vec2 eye = Ground(camera->Position()), lane = Ground(player->Position()) - eye;
    const Vec2 at = Ground(walker.Position()) - eye;
    const float along = glm::dot(at, lane) / glm::dot(lane, lane);
    return along > 0 && along < 1 && glm::distance(at, lane * along) < Girth(walker) + Girth(*player);
}

}  // namespace

void NPCSpawner::Start() {
    if (IsFirstLaunch()) {
        Owner().SetActive(false);
        return;
    }
    for (const Walker& walker : walkers) StartCoroutine(SpawnWithDelay(walker, kFirstAppearance));
}

void NPCSpawner::Update() {
    if (!IsAnyStationInUse()) return;
    // Nobody walks into the picture while the player trains: whoever is about goes until he is done.
    for (const Walker& walker : walkers) {
        if (walker.NPC->IsActive()) ResetNPC(*walker.NPC);
    }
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
    const float girth = Girth(*walker.NPC);
    while (IsAnyStationInUse() || IsByThePlayer(walker.SpawnLocation, girth)) co_await NextFrame();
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
        const std::vector<Vec3> corners = route(Owner().Position(), target->Position());
        float held = 0;
        for (const Vec3 corner : corners) {
            while (glm::distance(Owner().Position(), corner) > kArrived && held < kLongestHold) {
                const bool walked = StepToward(corner);
                // Held up where he hides the player, he goes at once.
                held = walked ? 0 : HidesThePlayer(Owner()) ? kLongestHold : held + Time::DeltaTime();
                animator.SetBool("ToRun", walked);
                co_await NextFrame();
            }
        }
        animator.SetBool("ToRun", false);
    }
    spawnerInstance->ResetNPC(Owner());
}

bool NPCMovement::StepToward(Vec3 corner) {
    const Vec3 from = Owner().Position();
    const Vec3 to = MoveTowards(from, corner, Speed * Time::DeltaTime());
    // He waits for the player to pass, rather than walk through him; stepping away is always allowed.
    const Ref<GameObject> player = Vexa::player;
    const bool nearer = player && glm::distance(Ground(to), Ground(player->Position())) <
                                      glm::distance(Ground(from), Ground(player->Position()));
    if (nearer && IsByThePlayer(to, Girth(Owner()))) return false;
    Owner().SetPosition(to);
    if (Ground(corner) != Ground(from)) {
        const float turn = std::min(Time::DeltaTime() / kTurnSeconds, 1.0f);
        Owner().SetRotation(glm::slerp(Owner().Rotation(), LookRotation(corner - from), turn));
    }
    return true;
}

}  // namespace brawn
