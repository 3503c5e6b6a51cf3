#pragma once

#include <vector>

#include "framework/screens/menu_screens.h"
#include "framework/screens/screen_sounds.h"

namespace brawn {

class ModeCard;

/// The choice of modes: the levels, network play and the challenges, each with its lock. The first card is
/// always open.
class DefaultModeSelectionMenu final : public ModeSelectionMenu {
public:
    ScreenSounds sounds;
    std::vector<Ref<ModeCard>> modeData;
    /// Says that there is no network play.
    Ref<GameObject> networkNotice;

    /// Takes the sandbox down; the way back builds it again.
    void OnShow() override;
    void OnHide() override;
    void OnBackBtn() override;
    void ShowNetworkNotice();
    void CloseNetworkNotice();
};

Template ModeSelectionMenuTemplate();

}  // namespace brawn
