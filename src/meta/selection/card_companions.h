#pragma once

// Pieces that a layout may bind beside the wardrobe's own: a card that lists only fighters, the colour
// variations of a character's skin with their trials, and the weapons that a character may hold.

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "framework/config/enums.h"

namespace brawn {

class Button;
class Image;
class MeshRenderer;

/// A fighter's card: dark until he is owned, with a lock until he is unlocked and a badge while he is lent.
class PlayerCardTemplate final : public Component {
public:
    int playerIndex = 0;
    PriceUnit priceUnit = PriceUnit::Coins;
    int price = 0;
    Ref<Image> playerDisplayImage;
    Ref<Button> playerButton;
    Ref<GameObject> lockImage;
    Ref<GameObject> trialImage;

    bool IsLocked() const { return isLocked; }
    /// Unlocking a card gives the fighter away.
    void SetIsLocked(bool value);

private:
    bool isLocked = false;
};

/// The colourings of one character. Each skin is locked or not by its own key, and one skin at a time may
/// be lent for a number of uses.
class Skins final : public Component {
public:
    struct Skin {
        std::string id;
        /// Until it is bought.
        bool isLocked = false;
        /// One for each of `meshData`.
        std::vector<Material> skinMaterials;
    };

    std::string playerID;
    std::vector<Ref<MeshRenderer>> meshData;
    std::vector<Skin> skins;

    /// Gives renderer k the material k of that skin.
    void ChangeVariation(int variation);
    void SetSelectedSkin(int variation);
    /// The stored skin if it may be worn, owned or on trial; else the first.
    int GetSelectedSkin() const;
    bool IsLocked(int variation) const;
    bool HasTrial(int variation) const;
    void UnlockSkin(int variation);
    /// One use of the selected skin's trial.
    void UseTrial();
    /// Lends the selected skin for `value` uses, and takes the trial from whichever skin had it.
    void SetTrial(int value);
};

/// The weapons that a character holds; the game's fighters hold none.
class Weapons final : public Component {
public:
    Ref<GameObject> leftWeaponNew;
    Ref<GameObject> rightWeaponNew;
    Ref<GameObject> backWeaponNew;
    bool isBackWeapoAvailable = true;

    /// Takes away whatever is held.
    void ChangeWeapon(int variation, GameObject* temp);
};

}  // namespace brawn
