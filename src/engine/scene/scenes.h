#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace brawn {

/// A scene is a template whose children become top-level objects. They are all built before any is woken.
namespace Scenes {

/// Scenes take their build index from the order of registration, which lasts for the run.
void Register(Template scene);

/// At the end of the tick, destroys every loaded scene, then builds this one and makes it the active one.
/// An unknown scene is logged and nothing changes.
void Load(std::string_view name);
void Load(int buildIndex);
/// At the end of the tick, builds the scene beside those already loaded.
void LoadAdditive(std::string_view name);
/// At the end of the tick. Nothing happens if it is not loaded.
void Unload(std::string_view name);

bool IsLoaded(std::string_view name);
/// Chooses the loaded scene that new objects go into. False if it is not loaded.
bool SetActive(std::string_view name);
/// Empty, and -1, before the first scene.
const std::string& ActiveName();
int ActiveIndex();

/// Visits every object of every scene, inactive ones included. The visitor must not change the hierarchy.
void VisitObjects(const std::function<void(GameObject&)>& visit);
int ObjectCount();

/// For the engine: carries out the loads and unloads asked for so far.
void ApplyRequests();

}  // namespace Scenes

/// Moves the object out of its scene, so that loads leave it alone.
void DontDestroyOnLoad(GameObject& object);

// These search active objects only, and walk the whole world: keep the result.

GameObject* FindObject(std::string_view name);
GameObject* FindObjectWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> found;
    Scenes::VisitObjects([&](GameObject& object) {
        if (!object.IsActiveInHierarchy()) return;
        if (T* component = object.Get<T>()) found.push_back(component);
    });
    return found;
}

template <class T>
T* FindComponent() {
    const std::vector<T*> found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace brawn
