#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace brawn {

/// A sheet of colour over the whole view. It takes no taps, and runs whatever the time scale.
class CameraFade final : public Component {
public:
    enum class Direction {
        /// From the colour to the picture.
        In,
        Out,
    };

    static void Build(GameObject& parent);

    /// Replaces any fade under way. One that fades out keeps the view covered until the next.
    static void StartAlphaFade(Color color, Direction direction, float duration, float delay = 0,
                               std::function<void()> onFinished = {});

    void Awake() override { instance = this; }

private:
    static inline Ref<CameraFade> instance;

    Tween fade_;
};

}  // namespace brawn
