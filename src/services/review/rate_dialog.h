#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace brawn {

class Button;
class Image;
class Text;

/// The game's own five stars. It stops the game, and passes only a high rating on to the store.
class NativeAndroidRateDialogListener : public Component {
public:
    static constexpr const char* kResource = "NativeAndroidRateDialogMenu";
    static constexpr const char* kPortraitResource = "PotraitNativeAndroidRateDialogMenu";

    std::vector<Ref<Image>> stars;
    Sprite activeStar;
    Sprite passiveStar;
    Ref<Text> title;
    Ref<GameObject> finalPanel;
    Ref<Button> rateButton;
    Ref<Button> exitButton;
    /// The chosen star, from 0.
    int index = 1;

    void Start() override;

    /// A star's object is named by its index.
    void starsClicked(Ref<GameObject> starIndex);
    void rateInStoreClicked();
    void laterBtnClicked();
};

/// A notice that stops the game until it is confirmed.
class IOSRateMenuSupportManager : public Component {
public:
    Ref<Text> txt_Loading;
    Ref<Text> txt_Ok;
    float timer = 1;

    void Start() override;
    void Update() override;

    void okButtonCLicked();
};

Template RateDialogTemplate();
Template RateNoticeTemplate();
/// Makes the dialog a resource under both of its names.
void RegisterRateDialogs();

}  // namespace brawn
