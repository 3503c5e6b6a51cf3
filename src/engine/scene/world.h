#pragma once

// The lifecycle machinery behind objects, components and scenes. Only the engine includes this.

#include "engine/scene/game_object.h"

namespace brawn {

class World {
public:
    enum class Phase { Fixed, Frame, Late };

    /// The hidden root of a new scene.
    static GameObject& CreateRoot(std::string name);
    static const std::vector<std::unique_ptr<GameObject>>& Roots();
    /// Holds what is kept across scene loads.
    static GameObject& KeptRoot();
    /// Where new objects go: the kept root until a scene is loaded.
    static GameObject& ActiveRoot();
    static void SetActiveRoot(GameObject& root);

    static GameObject& Create(std::string name, GameObject& parent);
    /// Runs `build` on a new object while it is inert, then brings it to life.
    static void Build(GameObject& object, const Builder& build);
    static void Move(GameObject& object, GameObject& parent);

    /// Sends whatever callbacks a change of activation calls for.
    static void SyncActive(GameObject& object);
    static void Wake(Component& component);
    static void SyncEnabled(Component& component);

    static void DestroyLater(Object& object, float seconds);
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);

    static void RunStarts();
    static void RunUpdates(Phase phase);
    /// Carries out the destruction that is due and frees the memory.
    static void CollectDestroyed();
    static void DestroyEverything();

private:
    static void Propagate(GameObject& object, std::vector<Ref<Component>>& affected);
    static void Finish(Component& component);
    static std::unique_ptr<GameObject> Detach(GameObject& object);
};

}  // namespace brawn
