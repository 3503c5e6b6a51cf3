#pragma once

#include <string_view>

#include "framework/config/challenge_info.h"
#include "framework/screens/vexa_screen.h"

namespace brawn {

/// The list of challenges, with a scroll that spells out the conditions of one.
class ChallangesMenu : public VexaScreen {
public:
    Ref<GameObject> challangeScroll;
    /// One line of the scroll. It carries a `Text`.
    Template textTemplate;
    Ref<GameObject> messageContainer;

    void ShowScroll(const std::vector<ChallangeInfo>& challangeInfo);
    void HideScroll();
    void StartVersusMenu();
};

/// How a challenge went.
class ChallangesModeSummary : public VexaScreen {
public:
    Template textTemplate;
    Ref<GameObject> messageContainer;

    /// Empties `messageContainer`, for a subclass to fill.
    virtual void SetupUI();
    void OnShow() override;
};

/// Shows a challenge's conditions during the fight, a line for each.
class Drone : public Component {
public:
    Ref<GameObject> camera;

    virtual void UpdateMessage(int /*index*/, std::string_view /*text*/, bool /*status*/) {}
    virtual void DisableUI() {}
    virtual void EnableUI(int /*index*/) {}
};

}  // namespace brawn
