#include "app/game.h"

namespace brawn {

Game::Game(const Engine::Options& options) : engine_(options) {}

}  // namespace brawn
