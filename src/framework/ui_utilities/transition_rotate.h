#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace brawn {

/// Turns its object from one angle to another about `Direction`: once, over and over, or back and forth.
class TransitionRotate final : public Component {
public:
    enum Type { kOnce = 0, kLoop = 1, kPingPong = 2 };
    enum Easing { kLinear = 0, kQuadIn = 1, kQuadOut = 2 };

    /// The timing of one pass.
    struct TransitionParams {
        float duration = 1;
        float delay = 0;
        int easing = kLinear;
    };

    /// The angle at the two ends of a pass, in degrees about `Direction`.
    float from = 0;
    float to = 0;
    Vec3 Direction{0, 0, 1};
    float duration = 1;
    float delay = 0;
    /// Waits `delay` again before each further pass.
    bool useDelayInLoop = false;
    int type = kOnce;
    int easing = kLinear;
    bool runOnStart = true;
    /// Removes itself once a pass is over, whatever its type.
    bool oneTime = true;
    bool isEffectedByTimeScale = false;
    /// Raised at the end of each pass. Once only, and with its listeners then dropped.
    Event<> completeAction;
    /// Timings that `start` may pick instead of the ones above.
    std::vector<TransitionParams> transitionParams;

    bool isRunning = false;
    float t = 0;
    int dir = 1;
    TransitionParams currentParam;

    /// The angle `easing` gives `c` (0 to 1) of the way from `from` to `to`; 0 for an unknown easing.
    static float Eased(int easing, float from, float to, float c);

    void playForward() { start(true, -1); }
    void playReverse() { start(false, -1); }
    /// With the timing at `trIndex` in `transitionParams`, or the component's own when there is none.
    void start(bool forward, int trIndex);
    void startTransition();
    void delayStart() { isRunning = true; }
    void pause(bool paused) { isRunning = !paused; }
    void resetToBegin();
    void resetToEnd();

    void Start() override;
    void Update() override;

private:
    void Turn(float angle);
    void EndPass();
};

}  // namespace brawn
