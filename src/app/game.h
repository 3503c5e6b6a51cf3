#pragma once

#include "engine/engine.h"

namespace brawn {

/// One run of the whole game, the same for the player's window and for the tools.
class Game {
public:
    explicit Game(const Engine::Options& options);

    void Tick() { engine_.Tick(); }
    void SetPaused(bool paused) { engine_.SetPaused(paused); }

private:
    Engine engine_;
};

}  // namespace brawn
