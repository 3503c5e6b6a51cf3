#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/ui_utilities/fps_display.h"

namespace brawn {

class Text;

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
