#include "app/game.h"

#include <utility>

#include "content/scenes/game_scenes.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/profile/game_constants.h"

namespace brawn {

Game::Game(const Engine::Options& options, const ServiceSettings& services) : engine_(options) {
    Assets::CheckContents();
    GameConstants::MendProfile();
    platform_.emplace(services, options.seed);
    RegisterScenes();
    Scenes::Load(0);
    Scenes::ApplyRequests();
}

void Game::Tick() {
    platform_->Tick();
    const bool wasCovered = std::exchange(wasCovered_, IsCovered());
    if (!IsCovered()) return engine_.Tick();
    if (wasCovered || !Input::PointerHeld()) return platform_->HandleInput();
    // The game gets one last tick in which the finger lifts, or it would never hear it. A tap that an ad came
    // up on still does what it was for, so that it is done once the ad closes.
    Input::PushFingerUp();
    engine_.Tick();
}

void Game::SetPaused(bool paused) {
    engine_.SetPaused(paused);
    platform_->SetPaused(paused);
}

}  // namespace brawn
