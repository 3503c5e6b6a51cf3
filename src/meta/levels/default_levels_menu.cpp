/*
 * Keeps the levels screen in step with the profile: the page in view, the lit dot, the bar and the
 * cards. Showing the screen jumps straight to the page of the stored level, while RefreshUI
 * scrolls there and redraws the rest. Page changes come back through ShowPage, which moves the
 * light from one dot to the next.
 */
#include "meta/levels/default_levels_menu.h"

#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/confetti.h"
#include "meta/levels/levels.h"
#include "meta/levels/levels_bar_listener.h"

namespace brawn {

void DefaultLevelsMenu::OnShow() {
    LevelsMenu::OnShow();
    Vexa::ShowHeader();
    sounds.Play();
    currentLevel = GameConstants::GetIntPref(integerPref::Current_Max_Level);
    scrollView->onPageChanged.Subscribe(*this, [this](int page) { ShowPage(page); });
    JumpToLevelPage(false);
}

void DefaultLevelsMenu::OnHide() {
    LevelsMenu::OnHide();
}

void DefaultLevelsMenu::RefreshUI() {
    currentLevel = GameConstants::GetIntPref(integerPref::Current_Max_Level);
    JumpToLevelPage(true);
    if (levelsBar) levelsBar->UpdateLevelsBar();
    // The card of the profile's level moves on with it, past the neighbours that a new level refreshes.
    for (const Ref<Levels>& card : cards) {
        if (card) card->RefreshUI();
    }
}

void DefaultLevelsMenu::LevelUnlocked() {
    RefreshUI();
    if (confetti) confetti->Burst();
}

void DefaultLevelsMenu::JumpToLevelPage(bool animate) {
    // The first fight's lesson points at the first card.
    const int page = GameConstants::isTutorial ? 0 : currentLevel / levelsPerRegion;
    scrollView->GoToPage(page, animate);
    // Sets the dot directly, without waiting for onPageChanged.
    ShowPage(scrollView->Page());
}

void DefaultLevelsMenu::ShowPage(int page) {
    // A page without a dot leaves the light where it is.
    if (page >= 0 && page < std::ssize(pageDots)) ChangeSelection(pageDots[page]);
}

void DefaultLevelsMenu::ChangeSelection(Ref<GameObject> currentScreen) {
    // With no dot recorded as lit, the given one is taken to be lit already: it is remembered, and
    // the next line returns without switching anything.
    if (!previousScreen) previousScreen = currentScreen;
    if (!currentScreen || currentScreen == previousScreen) return;
    if (previousScreen->ChildCount() > 0) previousScreen->Child(0).SetActive(false);
    if (currentScreen->ChildCount() > 0) currentScreen->Child(0).SetActive(true);
    Log::Info("CurrentScreen: {}", currentScreen->name);
    previousScreen = currentScreen;
}

void DefaultLevelsMenu::PreviousPage() {
    Vexa::PlayPopButtonSound();
    scrollView->GoToPage(scrollView->Page() - 1);
}

void DefaultLevelsMenu::NextPage() {
    Vexa::PlayPopButtonSound();
    scrollView->GoToPage(scrollView->Page() + 1);
}

}  // namespace brawn
