#pragma once

#include <string>

#include "engine/scene/scenes.h"

namespace brawn {

/// Gives the services a moment to start, then loads the game whether they have or not.
class LoadSceneManager : public Component {
public:
    float delay = 3;
    std::string sceneName = "MainMenu";

    void Start() override { Invoke(&LoadSceneManager::LoadScene, delay); }
    void LoadScene() { Scenes::Load(sceneName); }
};

using LoadSceneManagerTemp = LoadSceneManager;

}  // namespace brawn
