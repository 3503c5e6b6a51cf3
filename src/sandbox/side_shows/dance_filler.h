#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "sandbox/side_shows/side_show.h"

namespace brawn {

/// For a video, the player takes the stage and dances.
class DanceFiller final : public SideShow {
public:
    DanceFiller() : SideShow(3, PluginCallbackManager::DanceInSandbox) {}

    /// Where he dances, facing as it does, and where he is let go.
    Ref<GameObject> DanceStart;
    Ref<GameObject> End;
    Ref<GameObject> DanceCamera;
    AnimatorController Dance;

    void StartDance();

private:
    void StartDancing();
    Routine EndDnace();
    void WalkOutDance();

    AudioClip musicBefore_;
};

}  // namespace brawn
