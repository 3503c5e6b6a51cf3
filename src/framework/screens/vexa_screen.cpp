/*
 * Supplies the default behaviour of a screen: back leads home, and showing it during the tutorial
 * raises the listed objects above the rest.
 */
#include "framework/screens/vexa_screen.h"

#include "engine/ui/canvas.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {

void VexaScreen::OnShow() {
    if (!GameConstants::isTutorial) return;
    for (const TutorialData& data : tutorialObjects) {
        if (!data.tutorialObject) continue;
        GameObject& object = data.tutorialObject->SetActive(true);
        Canvas& canvas = object.GetOrAdd<Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = data.sortOrder;
        // An object that is not selectable is still raised, but presses pass through it.
        object.GetOrAdd<CanvasGroup>().blocksRaycasts = data.isSelectable;
    }
}

void VexaScreen::OnBackBtn() {
    Vexa::StartMainMenuScreen();
}

}  // namespace brawn
