#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/game_object.h"

namespace brawn {

/// Both players' fight buttons, one bit each, in this fight step and the one before.
struct StepInputs {
    /// The bits that menus answer to.
    enum Bit : std::uint32_t { kLeft = 1, kRight = 2, kUp = 4, kDown = 8, kButton1 = 16, kButton2 = 32 };

    std::uint32_t player1PreviousInputs = 0;
    std::uint32_t player1CurrentInputs = 0;
    std::uint32_t player2PreviousInputs = 0;
    std::uint32_t player2CurrentInputs = 0;
};

/// The base of every screen. The hub builds one from its template to show it, and destroys it to hide it.
class VexaScreen : public Component {
public:
    /// An object that the first-fight tutorial raises above the rest.
    struct TutorialData {
        Ref<GameObject> tutorialObject;
        int sortOrder = 0;
        bool isSelectable = false;
    };

    /// Stands in the scene, beside the hub's canvas instead of on it.
    bool nonCanvasPreview = false;
    /// The view fades in on this screen, and fades out before it is replaced.
    bool hasFadeIn = true;
    bool hasFadeOut = true;
    /// Where the keys start, and whether they wrap round at the edges.
    Ref<GameObject> firstSelectableGameObject;
    bool wrapInput = true;
    std::vector<TutorialData> tutorialObjects;
    /// Down from the top of the safe area, where the hub's alerts stand on this screen: a screen whose
    /// texts fill the usual place, a little above the middle, puts them over its title instead.
    std::optional<float> alertLine;

    /// Once in every fight step, while it is the current screen.
    virtual void DoFixedUpdate(const StepInputs& /*inputs*/) {}
    virtual bool IsVisible() const { return Owner().IsActiveInHierarchy(); }
    virtual void OnHide() {}
    /// After `Awake` and `OnEnable`, and before `Start`.
    virtual void OnShow();
    /// The Escape key, which is a phone's back button, calls this too.
    virtual void OnBackBtn();
    virtual void SelectOption(int /*option*/, int /*player*/) {}
};

}  // namespace brawn
