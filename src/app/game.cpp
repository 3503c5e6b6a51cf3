#include "app/game.h"

#include "content/yard/yard_scene.h"
#include "engine/scene/scenes.h"

namespace brawn {

Game::Game(const Engine::Options& options) : engine_(options) {
    Scenes::Register(YardScene());
    Scenes::Load(0);
    Scenes::ApplyRequests();
}

}  // namespace brawn
