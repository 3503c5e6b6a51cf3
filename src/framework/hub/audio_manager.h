#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/scenes.h"

namespace brawn {

/// Holds the interface's sounds. The newest one wins, and is kept across scene loads.
class AudioManager final : public Component {
public:
    static inline Ref<AudioManager> Instance;

    /// Pop, panel change, fight button, reward, morph, squat, coin, pop-up, cheer, hit.
    std::vector<AudioClip> buttonAudios;

    void Awake() override {
        DestroyOwner(Instance);
        Instance = this;
        DontDestroyOnLoad(Owner());
    }
};

}  // namespace brawn
