#pragma once

#include "engine/scene/component.h"

namespace brawn {

/// What outlives the sandbox's stages: its camera, and the countdown of double income. The first one wins.
class SandboxManager final : public Component {
public:
    static inline Ref<SandboxManager> instance;
    /// `instance`, with a logged error when there is none.
    static SandboxManager* Instance();

    /// Seconds of double income counted so far. The home screen sets it back to 0.
    int incomeTimer = 0;
    /// Carries an `AudioSource`. A bout switches it off, and on again when it is over.
    Ref<GameObject> mainCamera;

    /// Ends `GameConstants::doubleIncome` after 61 s of scaled time. Each call starts a count of its own.
    void StartIncomeCountdown();

    void Awake() override;

private:
    Routine IncomeTimerCountdown();
};

}  // namespace brawn
