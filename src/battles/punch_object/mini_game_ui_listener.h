#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

class MiniGameModuleManager;
class NeedleGauge;

/// The mini-game's meter, buttons and panels.
class MiniGameUiListiner final : public Component {
public:
    Ref<GameObject> canvasContainer;
    Ref<GameObject> watchVideoPanel;
    Ref<GameObject> punchButton;
    Ref<NeedleGauge> animatedNeedle;
    /// The groups round the needle, and round the punch button with its counters.
    Ref<GameObject> speedometer;
    Ref<GameObject> powerbutton;
    Ref<GameObject> pauseMenu;
    Ref<GameObject> pauseBtn;
    kit::MeterParts healthImage;
    Ref<Image> modelAvatar;
    Ref<Text> modelTitle;
    /// Calls out the strength of the last punch.
    Ref<Text> verdict;
    std::vector<Ref<GameObject>> punchCounters;

    void clickPunchBtn();
    /// Each takes the retry, with two punches or with three, and throws the first at once.
    void watchVideoBtnClick();
    void watchVideoAfterAd2();
    void noThankxBtnClick();
    /// Loses, after a moment.
    void gameEnd();
    void Pause();
    void Resume();

    void ShowTarget(const Template& model, std::string title);
    void ShowHealth(float health);
    void _enableCanvsObjects();
    void ReturnPunchButton(float seconds);
    void OfferRetry();
    /// For good: the run is decided.
    void HideControls();

private:
    MiniGameModuleManager& Manager() const;
    void Retry(int punches);
    void _enablePunchButton();
    void SetPaused(bool paused);
};

/// Builds the interface under the listener's object and wires it up.
void BuildMiniGameHud(MiniGameUiListiner& ui, MiniGameModuleManager& game);

}  // namespace brawn
