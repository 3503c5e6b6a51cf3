#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "framework/config/enums.h"

namespace brawn {

class WeaponCardTemplate;

/// An entry of the catalogue: a kit, a head gear or a character.
struct PropsData {
    std::string id;
    UnlockTerm unlockingTerm = UnlockTerm::Coins;
    /// Coins, or a number of videos.
    int cost = 0;
    Sprite menuDisplayImage;

    /// Of a kit: the colours of the body's material slots, from the one after the skin on.
    std::vector<Color> skinMat;

    /// Of a head gear, built about the middle of the cranium. A bare head has none.
    Template model;
    /// Tall hair would stick through it.
    bool hidesTallHair = false;

    /// Its card, while a selection screen shows one.
    Ref<WeaponCardTemplate> cardTemplate;
};

}  // namespace brawn
