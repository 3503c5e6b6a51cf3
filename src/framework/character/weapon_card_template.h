#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace brawn {

class Button;
class Image;
class Text;

/// The card of a kit, a head gear or a character in a selection screen.
class WeaponCardTemplate final : public Component {
public:
    std::string weaponID;

    Ref<Image> weaponDisplayImage;
    Ref<Image> cardBG;
    Ref<Image> lockImage;
    Ref<Image> buyIcon;
    Ref<Button> weaponButton;
    Ref<Text> buyText;
    Ref<GameObject> buyButton;

    Sprite lockedBG;
    Sprite unlockedBG;
    Sprite selectedBG;
    Sprite cashIcon;
    Sprite videoIcon;

    bool IsLocked() const { return isLocked; }
    /// Also stores whether the item is owned: unlocking a card gives the item away.
    void SetIsLocked(bool value);

private:
    bool isLocked = false;
};

}  // namespace brawn
