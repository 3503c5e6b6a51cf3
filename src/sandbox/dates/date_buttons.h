#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace brawn {

class BedRoomModule;

/// The bedroom's choice of scene. The wave is free; the other two cost a video.
class DateButtons final : public Component {
public:
    void Wave();
    void AdForDance();
    void AdForKiss();
    void DanceNow();
    void KissAdWatched();

private:
    void Play(void (BedRoomModule::*scene)());
};

/// Shows the chosen woman's object, and none of the others.
class GirlSetter final : public Component {
public:
    std::vector<Ref<GameObject>> Girls;

    void Start() override;
};

}  // namespace brawn
