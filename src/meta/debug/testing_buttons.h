#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace brawn {

class Text;

/// Frames a second, counted the way the game feels them: a slowed game counts as a slow one.
struct FrameRateCounter {
    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;

    /// Counts one frame. Returns true when an interval is over, with its rate in `rate`.
    bool Count(float frameTime, float timeScale, float& rate);
};

/// A second panel for testers: owning everything, experience, coins, stats and the next rung of the ladder,
/// with a frame-rate readout.
class TestingButtons final : public Component {
public:
    static inline Ref<TestingButtons> instance;

    Ref<Text> TextArea;
    FrameRateCounter counter;
    float fpsRate = 0;

    void UnlockAll();
    void AddExperience();
    void AddMoney();
    void IncreaseAllStats();
    void IncreaseFightNumber();
    void Close();

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
};

/// Shows the panel, making it if there is none.
void OpenTestingButtons();

Template TestingButtonsTemplate();

}  // namespace brawn
