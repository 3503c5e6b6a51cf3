#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/ui_kit/parts.h"
#include "framework/ui_kit/place.h"

namespace brawn {

/// A life bar whose shown life chases the real one, so that a blow leaves a pale bite that melts away.
class HealthBar final : public Component {
public:
    /// Life points a second.
    float lifeDownSpeed = 500;
    float lifeUpSpeed = 900;

    /// The life that is left, and behind it the life that is shown.
    Ref<Image> fill;
    Ref<Image> trail;
    Ref<Text> number;

    /// Full, at once.
    void Reset(float totalLife);
    /// Moves the shown life `seconds` worth towards `life`, and returns it. Call it on every step.
    float Chase(float life, float seconds);

private:
    void Draw();

    float total_ = 1;
    float life_ = 1;
    float shown_ = 1;
};

/// The edge of the screen that a fighter's things keep to.
enum class Side { Left, Right };

/// 600 x 64 unless the place says otherwise. It empties towards its own side.
HealthBar& AddHealthBar(GameObject& parent, const kit::Place& place, Color color, Side side);

}  // namespace brawn
