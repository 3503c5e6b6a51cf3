#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace brawn {

class Button;
class CanvasGroup;

/// The groups that the video-capture mode swaps: the shown ones fade out and the hidden ones in.
struct DebugUIReferences {
    std::vector<Ref<CanvasGroup>> hiddenCanvasGroups;
    std::vector<Ref<CanvasGroup>> shownCanvasGroups;
};

/// A tool that the panel opens: its button goes by `name`.
struct DebugEntry {
    std::string name;
    std::function<void()> open;
};

/// The developer's panel: coins, the fight's outcome, the computer's control, the profile and the video mode,
/// and a button for every tool that the game has but play never opens. It folds away to a tab, so that the
/// game can be played under it.
class DebugFunctions final : public Component {
public:
    /// There is one panel at most: opening it again unfolds the one there is.
    static inline Ref<DebugFunctions> instance;

    std::vector<DebugUIReferences> referenceScripts;
    /// Everything but the tab.
    Ref<GameObject> body;
    /// Buttons that only work in a fight, and those that only work in free roam.
    std::vector<Ref<Button>> fightButtons;
    std::vector<Ref<Button>> sandboxButtons;

    void AddCoins();
    void WinRound();
    void LoseRound();
    void MinHealth();
    void MinHealthOpponent();
    void MaxHealth();
    void MaxHealthOpponent();
    void UnlockLevelWithoutAd();
    void SwitchAI();
    /// Forgets the whole profile and ends the run.
    void ResetData();
    /// Until the header's hidden gesture opens it again.
    void CloseDebug();
    void HideUI();
    void ResetUI();
    void RateUs();

    /// The tab: unfolds the panel, or folds it.
    void ToggleDebug();
    void Fold(bool folded);
    /// Folds the panel and opens the tool.
    void Open(const DebugEntry& tool);

    /// Reopened at start, it waits folded to a tab.
    void Awake() override;
    void Start() override;
    /// Keeps the buttons that cannot work now greyed, as fights begin and end under the panel.
    void Update() override;

private:
    void RefreshButtons();
};

/// The panel, with a button for each tool.
Template DebugFunctionsTemplate(std::vector<DebugEntry> tools);

/// A name written for code, spaced for reading: "TestingButtons" is "Testing Buttons".
std::string SpacedName(std::string_view name);

}  // namespace brawn
