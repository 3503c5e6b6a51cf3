#include "app/game.h"

#include "content/scenes/game_scenes.h"
#include "engine/scene/scenes.h"

namespace brawn {

Game::Game(const Engine::Options& options) : engine_(options) {
    RegisterScenes();
    Scenes::Load(0);
    Scenes::ApplyRequests();
}

}  // namespace brawn
