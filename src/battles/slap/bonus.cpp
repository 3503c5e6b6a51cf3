/*
 * Shows the damage on a slapped prop and rocks it. Slap turns the remaining health into a share of
 * the full amount and passes it to Leak for the object named SandBag, or to Shed for any other. It
 * then pushes child 0 and schedules StopForce to hold it still again.
 */
#include "battles/slap/bonus.h"

#include "battles/slap/global_values.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

// The shares of its health at which the prop gets worse.
constexpr float kScratched = 0.9f;
constexpr float kCracked = 0.6f;
constexpr float kWrecked = 0.3f;

constexpr float kRockSeconds = 1.37f;

Vec3 ForceAtAngle(float force, float degrees) {
    return Euler(0, degrees, 0) * kForward * force;
}

void KnockOff(GameObject& piece, GameObject& prop) {
    // A Rigidbody marks a piece that is already loose, so later slaps do not toss it again.
    if (piece.Get<Rigidbody>()) return;
    // Directly under the prop, the piece does not follow the rocking of child 0.
    piece.SetParent(&prop);
    piece.Add<BoxCollider>(Vec3{0.5f});
    Rigidbody& body = piece.Add<Rigidbody>();
    body.gravityScale = 3;
    body.bounciness = 0.35f;
    body.AddForce(ForceAtAngle(200, -90));
    // A toss of its own, or they would all fall in one lump.
    const auto spread = [](float reach) { return Random::Range(-reach, reach); };
    body.velocity = {2.5f + spread(2), 8 + spread(3), spread(4)};
    body.angularVelocity = {spread(8), spread(8), spread(8)};
}

}  // namespace

void Bonus::Slap() {
    const float share = float(GlobalValues::EnemyHealth) / float(GlobalValues::GetEnemyHealth());
    if (Owner().name == "SandBag") {
        Leak(share);
    } else {
        Shed(share);
    }

    Rigidbody& body = *Owner().Child(0).Get<Rigidbody>();
    body.isKinematic = false;
    body.AddForce(ForceAtAngle(800, 0));
    // Drops the stop left by an earlier slap, which would otherwise freeze this rock too early.
    CancelInvoke(&Bonus::StopForce);
    Invoke(&Bonus::StopForce, kRockSeconds);
}

void Bonus::Leak(float healthShare) {
    if (healthShare > kScratched) return;
    const int stage = healthShare > kCracked ? 0 : healthShare > kWrecked ? 1 : 2;
    Full->SetActive(false);
    // Hidden first, so that the sand runs again at every slap.
    for (const Ref<GameObject>& sack : SmallObjects) sack->SetActive(false);
    SmallObjects[stage]->SetActive(true);
}

void Bonus::Shed(float healthShare) {
    int loose = 0;
    // The tests run from mild to severe, and the last that holds wins. Of 115 full health, 80 left
    // is about 0.70 and loosens two pieces; 45 left is about 0.39 and loosens six.
    if (healthShare <= kScratched) loose = 2;
    if (healthShare <= kCracked) loose = 6;
    if (healthShare <= 0) loose = int(SmallObjects.size());

    Full->SetActive(false);
    for (int i = 0; i < std::ssize(SmallObjects); ++i) {
        SmallObjects[i]->SetActive(true);
        if (i < loose) KnockOff(*SmallObjects[i], Owner());
    }
}

void Bonus::StopForce() {
    Rigidbody& body = *Owner().Child(0).Get<Rigidbody>();
    body.isKinematic = true;
    body.velocity = Vec3{0};
}

}  // namespace brawn
