/*
 * Spawns objects with an optional lifetime in frames and reuses those that have been switched off.
 * SpawnGameObject looks for an inactive object with the same id before it builds one,
 * DestroyGameObject merely sets an end frame, and RetireSpawnedObjects acts on it: first off,
 * later destroyed. All of them work on one list, which ForgetSpawnedObjects empties together with
 * its objects.
 */
#include "framework/gym/gym_modes.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

/// Most ids hold a frame and never come again, so the pool forgets what has waited this many steps.
constexpr int kPoolPatience = 120;

struct SpawnedObject {
    Ref<GameObject> object;
    std::string id;
    /// As it was built, whatever it has been given to since.
    Transform built;
    // An absolute frame, not a duration. Without one the object stays until ForgetSpawnedObjects.
    std::optional<std::int64_t> destructionFrame;
};

auto& instantiatedObjects = PerRun<std::vector<SpawnedObject>>();

GameObject* Pool() {
    if (Vexa::spawnPool) return Vexa::spawnPool.Get();
    return Vexa::gymModes ? &Vexa::gymModes->Owner() : nullptr;
}

}  // namespace

GameObject* Vexa::SpawnGameObject(const Template& from, Vec3 position, Quat rotation,
                                  std::optional<int> lifetime, std::string id) {
    if (!from) return nullptr;
    // A template named Spark at frame 90 gives Spark90, so only callers that pass an id can count
    // on reuse.
    if (id.empty()) id = from.name + std::to_string(currentFrame);
    const auto end = lifetime ? std::optional{currentFrame + *lifetime} : std::nullopt;
    const auto place = [&](GameObject& object, const Transform& built) {
        // Starts from the transform as built, so that rotations do not add up from one reuse to
        // the next.
        object.SetLocal(built).SetPosition(position).SetRotation(rotation * built.rotation);
    };

    for (SpawnedObject& spawned : instantiatedObjects) {
        if (spawned.id != id || !spawned.object || spawned.object->IsActive()) continue;
        GameObject& object = *spawned.object;
        spawned.destructionFrame = end;
        object.SetParent(Pool());
        place(object, spawned.built);
        return &object.SetActive(true);
    }
    return &Instantiate(from, Pool(), [&](GameObject& object) {
        object.name = id;
        // Recorded before the object is placed, while its local transform is still that of the
        // template.
        instantiatedObjects.push_back({object, id, object.Local(), end});
        place(object, instantiatedObjects.back().built);
    });
}

void Vexa::DestroyGameObject(const GameObject& object, std::optional<std::int64_t> destroyTimer) {
    for (SpawnedObject& spawned : instantiatedObjects) {
        if (spawned.object.Get() == &object) spawned.destructionFrame = destroyTimer.value_or(currentFrame);
    }
}

void Vexa::RetireSpawnedObjects() {
    std::erase_if(instantiatedObjects, [](const SpawnedObject& spawned) { return !spawned.object; });
    // By index, because whatever is switched off may spawn something.
    for (std::size_t i = 0; i < instantiatedObjects.size(); ++i) {
        const auto end = instantiatedObjects[i].destructionFrame;
        // Copied out of the list, because a spawn during SetActive may move its elements.
        const Ref<GameObject> object = instantiatedObjects[i].object;
        if (!object || !end || currentFrame < *end) continue;
        object->SetActive(false);
        // With an end at frame 130, the object is switched off from 130 and destroyed from 250,
        // unless a spawn reuses it in between.
        if (currentFrame >= *end + kPoolPatience) Destroy(object);
    }
}

void Vexa::ForgetSpawnedObjects() {
    for (const SpawnedObject& spawned : instantiatedObjects) Destroy(spawned.object);
    instantiatedObjects.clear();
}

}  // namespace brawn
