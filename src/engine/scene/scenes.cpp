/*
 * Keeps the registered templates and a queue of scene requests, and turns the requests into root
 * objects in `World`. `Load`, `LoadAdditive` and `Unload` only append to the queue;
 * `ApplyRequests` drains it and `Apply` does the work, so a component that asks for a load is not
 * destroyed in the middle of its own call. A loaded scene is nothing more than a root that bears
 * the template's name, so every lookup goes by name through `RootOf`.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace brawn {
namespace {

struct Request {
    enum Kind { Replace, Add, Remove } kind;
    std::string scene;
};

auto& registered = PerRun<std::vector<Template>>();
auto& requests = PerRun<std::vector<Request>>();

// The first match wins if a name was registered twice; -1 if there is none.
int IndexOf(std::string_view name) {
    const auto found = std::ranges::find(registered, name, &Template::name);
    return found == registered.end() ? -1 : static_cast<int>(found - registered.begin());
}

// The kept root has no name, so no scene's name finds it.
GameObject* RootOf(std::string_view name) {
    for (const auto& root : World::Roots()) {
        if (!name.empty() && root->name == name) return root.get();
    }
    return nullptr;
}

void Apply(const Request& request) {
    if (request.kind == Request::Remove) return DestroyImmediate(RootOf(request.scene));

    // Looked up before anything is destroyed, so an unknown name leaves the loaded scenes as they
    // are.
    const int index = IndexOf(request.scene);
    if (index < 0) return Log::Error("There is no scene \"{}\"", request.scene);
    if (request.kind == Request::Replace) {
        // Going by registered names spares the kept root. The inner loop is needed because one
        // scene may have been added several times; `DestroyNow` takes the root out of
        // `World::Roots()`, so the next lookup finds the next copy.
        for (const Template& scene : registered) {
            while (GameObject* root = RootOf(scene.name)) World::DestroyNow(*root);
        }
    }
    GameObject& root = World::CreateRoot(request.scene);
    // Done before the build, so that objects created in the active root by the builder or an
    // `Awake` land in the new scene.
    if (request.kind == Request::Replace) World::SetActiveRoot(root);
    // A copy, because a builder that registers a scene may make the vector reallocate.
    const Builder build = registered[index].build;
    World::Build(root, build);
}

GameObject* FindActive(std::string GameObject::*field, std::string_view value) {
    GameObject* found = nullptr;
    Scenes::VisitObjects([&](GameObject& object) {
        // The walk cannot be cut short, so `!found` keeps the first match.
        if (!found && object.IsActiveInHierarchy() && object.*field == value) found = &object;
    });
    return found;
}

}  // namespace

void Scenes::Register(Template scene) {
    registered.push_back(std::move(scene));
}

void Scenes::Load(std::string_view name) {
    requests.push_back({Request::Replace, std::string{name}});
}

void Scenes::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(registered)) {
        return Log::Error("There is no scene with build index {}", buildIndex);
    }
    Load(registered[buildIndex].name);
}

void Scenes::LoadAdditive(std::string_view name) {
    requests.push_back({Request::Add, std::string{name}});
}

void Scenes::Unload(std::string_view name) {
    requests.push_back({Request::Remove, std::string{name}});
}

bool Scenes::IsLoaded(std::string_view name) {
    return RootOf(name) != nullptr;
}

bool Scenes::SetActive(std::string_view name) {
    GameObject* root = RootOf(name);
    if (root) World::SetActiveRoot(*root);
    return root != nullptr;
}

const std::string& Scenes::ActiveName() {
    return World::ActiveRoot().name;
}

int Scenes::ActiveIndex() {
    return IndexOf(ActiveName());
}

void Scenes::VisitObjects(const std::function<void(GameObject&)>& visit) {
    for (const auto& root : World::Roots()) {
        // Starts at the children, so the hidden roots are neither visited nor counted.
        for (int i = 0; i < root->ChildCount(); ++i) root->Child(i).Visit(visit);
    }
}

int Scenes::ObjectCount() {
    int count = 0;
    VisitObjects([&](GameObject&) { ++count; });
    return count;
}

void Scenes::ApplyRequests() {
    // A load that the new scene asks for waits a tick, so every scene gets its first frame.
    for (const Request& request : std::exchange(requests, {})) Apply(request);
}

void DontDestroyOnLoad(GameObject& object) {
    object.SetParent(&World::KeptRoot());
}

GameObject* FindObject(std::string_view name) {
    return FindActive(&GameObject::name, name);
}

GameObject* FindObjectWithTag(std::string_view tag) {
    return FindActive(&GameObject::tag, tag);
}

}  // namespace brawn
