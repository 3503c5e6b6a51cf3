#pragma once

#include <vector>

#include "framework/screens/menu_screens.h"
#include "framework/screens/screen_sounds.h"
#include "meta/levels/levels_rules.h"

namespace brawn {

class Confetti;
class Levels;
class LevelsBarListener;
class PageView;

/// The ladder of the levels mode, five cards a page. It opens on the page of the profile's level.
class DefaultLevelsMenu final : public LevelsMenu {
public:
    ScreenSounds sounds;
    /// The page dot that is lit. The layout lights the first.
    Ref<GameObject> previousScreen;
    Ref<PageView> scrollView;
    /// One dot for each page; the first child of each is its light.
    std::vector<Ref<GameObject>> pageDots;
    std::vector<Ref<Levels>> cards;
    Ref<LevelsBarListener> levelsBar;
    Ref<Confetti> confetti;
    int levelsPerRegion = LevelsRules::kLevelsPerRegion;
    int currentLevel = 1;

    void OnShow() override;
    void OnHide() override;
    void OnBackBtn() override { GoBack(); }
    /// Goes again to the page of the profile's level, and redraws the bar and the cards.
    void RefreshUI();
    /// Celebrates a level that a video opened, and shows where the ladder now stands.
    void LevelUnlocked();
    /// Lights `currentScreen` in place of the one that was lit.
    void ChangeSelection(Ref<GameObject> currentScreen);
    void PreviousPage();
    void NextPage();

private:
    void JumpToLevelPage(bool animate);
    void ShowPage(int page);
};

Template LevelsMenuTemplate();

}  // namespace brawn
