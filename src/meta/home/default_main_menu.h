#pragma once

#include "framework/screens/main_menu_screen.h"
#include "framework/screens/screen_sounds.h"

namespace brawn {

/// The home screen, which stands over the sandbox. The rest of the game reaches its parts through `instance`.
class DefaultMainMenu final : public MainMenuScreen {
public:
    static inline Ref<DefaultMainMenu> instance;

    ScreenSounds sounds;
    /// The hint that a drag walks.
    Ref<GameObject> Infinity;

    void Awake() override;
    void OnShow() override;
    void Start() override;

    /// Takes the interface away for a cutscene, and brings it back.
    void Deactivate_For_Cutscene();
    void ActivateUi();
};

Template MainMenuTemplate();

}  // namespace brawn
