/*
 * Keeps a Bullet world matched to the enabled colliders and rigid bodies, and tells components
 * what touches what. Adding or removing either drops its object's bodies at once and queues the
 * object. Physics::Step then makes the queued bodies, hands over the game's changes, advances
 * Bullet, lets the bodies take up the result and reports contacts. Enter, stay and exit come from
 * comparing this step's contacts with those of the step before. Everything shares one Simulation,
 * created on first use.
 */
#include "engine/physics/physics.h"

#include <map>

#include "engine/core/per_run.h"
#include "engine/physics/body.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

// A body at rest hovers a hair above what it rests on.
constexpr float kTouchingDistance = 0.02f;

struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;

    bool IsLive() const { return a && b && a->IsActiveAndEnabled() && b->IsActiveAndEnabled(); }
    // The order of the two does not count: bodies made anew get new serials, which can swap the
    // sides of a contact that is still going on.
    bool operator==(const Contact& other) const {
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }
};

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // Installing a callback replaces Bullet's own test of groups and masks, so it is repeated
        // here, in both directions.
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
            return false;
        }
        const GameObject& first = Body::Of(*static_cast<btCollisionObject*>(a->m_clientObject)).Owner();
        const GameObject& second = Body::Of(*static_cast<btCollisionObject*>(b->m_clientObject)).Owner();
        return !first.IsChildOf(second) && !second.IsChildOf(first);
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// The order of the members matters. The world is built from those above it, and the bodies,
// declared after it, are destroyed first, while the world they belong to still exists.
struct Simulation {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<Body>> bodies;
    // Objects whose bodies are made anew at the next step.
    std::vector<Ref<GameObject>> changed;
    // Every enabled rigid body, and whether it was simulated when its object's bodies were made.
    std::vector<std::pair<Rigidbody*, bool>> rigidbodies;
    std::vector<Contact> contacts;

    Simulation() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        // The broad phase finds pairs in an order that depends on addresses.
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    }
};

auto& simulation = PerRun<std::optional<Simulation>>();

Simulation& Current() {
    return simulation ? *simulation : simulation.emplace();
}

void MarkChanged(GameObject& object) {
    Simulation& s = Current();
    // The bodies hold plain pointers to their colliders, so they cannot wait for the next step to
    // go.
    std::erase_if(s.bodies, [&](const auto& body) { return &body->Owner() == &object; });
    // An object listed twice would get two sets of bodies, since MakeBodies only adds.
    if (std::ranges::find(s.changed, &object, &Ref<GameObject>::Get) == s.changed.end())
        s.changed.emplace_back(object);
}

// Expects the object to have no bodies yet. A simulated object with two solid colliders and a
// trigger gets two bodies: one for both solids, one for the trigger. When it is not simulated,
// each of the three colliders gets its own.
void MakeBodies(Simulation& s, GameObject& object) {
    Rigidbody* rigidbody = object.Get<Rigidbody>();
    const bool simulated = rigidbody && rigidbody->IsActiveAndEnabled() && rigidbody->IsSimulated();
    std::vector<Collider*> solids;
    for (const auto& component : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        if (simulated && !collider->isTrigger) {
            solids.push_back(collider);
        } else {
            s.bodies.push_back(std::make_unique<Body>(s.world, object, nullptr, std::vector{collider}));
        }
    }
    if (simulated) s.bodies.push_back(std::make_unique<Body>(s.world, object, rigidbody, std::move(solids)));
}

std::vector<Contact> FindContacts(btCollisionDispatcher& dispatcher) {
    // Sorted by serial, so that messages go out in the order in which bodies were created rather
    // than in the order of Bullet's manifolds. It also merges several manifolds of one pair.
    std::map<std::pair<int, int>, Contact> bySerial;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Bullet keeps points for pairs that are merely close. A point 0.03 away counts only
            // if it pushed during the step; one within 0.02 counts regardless.
            if (point.getDistance() > kTouchingDistance && point.getAppliedImpulse() <= 0) continue;
            const Body* a = &Body::Of(*manifold.getBody0());
            const Body* b = &Body::Of(*manifold.getBody1());
            if (a->Serial() > b->Serial()) std::swap(a, b);
            bySerial[{a->Serial(), b->Serial()}] = {a->FirstCollider(), b->FirstCollider()};
            break;
        }
        // Bullet would keep the point where a body entered a trigger long after it has left by the far side.
        if (!manifold.getBody0()->hasContactResponse() || !manifold.getBody1()->hasContactResponse()) {
            manifold.clearManifold();
        }
    }
    std::vector<Contact> contacts;
    for (const auto& [serials, contact] : bySerial) contacts.push_back(contact);
    return contacts;
}

using Callback = void (Component::*)(Collider&);

void Send(const Contact& contact, Callback onTrigger, Callback onCollision) {
    if (!contact.IsLive()) return;
    const Callback callback = contact.a->isTrigger || contact.b->isTrigger ? onTrigger : onCollision;
    if (!callback) return;
    // Each side hears of the other. The references are tested again on the way, because a receiver
    // may destroy either collider.
    for (const Contact& side : {contact, Contact{contact.b, contact.a}}) {
        if (!side.a) continue;
        side.a->Owner().SendMessage([&](Component& receiver) {
            if (side.b) (receiver.*callback)(*side.b);
        });
    }
}

void ReportContacts(Simulation& s) {
    const std::vector<Contact> now = FindContacts(s.dispatcher);
    // The new list is stored before a message goes out, and the loops below walk local copies, so
    // a receiver that disables a collider can change the stored list without disturbing them.
    const std::vector<Contact> before = std::exchange(s.contacts, now);
    for (const Contact& contact : before) {
        if (std::ranges::count(now, contact) == 0)
            Send(contact, &Component::OnTriggerExit, &Component::OnCollisionExit);
    }
    for (const Contact& contact : now) {
        if (std::ranges::count(before, contact) == 0) {
            Send(contact, &Component::OnTriggerEnter, &Component::OnCollisionEnter);
        } else {
            Send(contact, &Component::OnTriggerStay, nullptr);
        }
    }
}

}  // namespace

void Physics::Add(Collider& collider) {
    MarkChanged(collider.Owner());
}

void Physics::Remove(Collider& collider) {
    MarkChanged(collider.Owner());
    // Forgetting the contacts means that no exit is sent for a disabled collider, and that it
    // enters afresh if it is enabled again and still touches.
    std::erase_if(Current().contacts, [&](const Contact& contact) {
        return contact.a.Get() == &collider || contact.b.Get() == &collider;
    });
}

void Physics::Add(Rigidbody& rigidbody) {
    MarkChanged(rigidbody.Owner());
    Current().rigidbodies.emplace_back(&rigidbody, rigidbody.IsSimulated());
}

void Physics::Remove(Rigidbody& rigidbody) {
    MarkChanged(rigidbody.Owner());
    std::erase_if(Current().rigidbodies, [&](const auto& entry) { return entry.first == &rigidbody; });
}

void Physics::Step(float seconds) {
    if (!simulation) return;
    Simulation& s = *simulation;
    // Nothing announces a change of IsSimulated, so it is compared at each step. MarkChanged
    // leaves this list alone, which keeps the loop valid.
    for (auto& [rigidbody, wasSimulated] : s.rigidbodies) {
        if (wasSimulated == rigidbody->IsSimulated()) continue;
        wasSimulated = !wasSimulated;
        MarkChanged(rigidbody->Owner());
    }
    // The list is taken out first, so an object marked meanwhile waits for the next step. Objects
    // destroyed since they were marked are skipped.
    for (const Ref<GameObject>& object : std::exchange(s.changed, {})) {
        if (object) MakeBodies(s, *object);
    }

    for (const auto& body : s.bodies) body->BeforeStep(seconds);
    // With 0 substeps Bullet advances by exactly the given time in one go, without saving up or
    // interpolating.
    s.world.stepSimulation(seconds, 0);
    for (const auto& body : s.bodies) body->AfterStep();
    // Comes last because receivers may enable or disable colliders, which erases from the bodies
    // that the loops above walk.
    ReportContacts(s);
}

}  // namespace brawn
