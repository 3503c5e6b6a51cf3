/*
 * Keeps a card's button, lock and background in step with its lock state, and writes that state to
 * the profile.
 */
#include "framework/character/weapon_card_template.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "framework/profile/game_constants.h"

namespace brawn {

void WeaponCardTemplate::SetIsLocked(bool value) {
    isLocked = value;
    buyButton->SetActive(isLocked);
    lockImage->Owner().SetActive(isLocked);
    cardBG->sprite = isLocked ? lockedBG : unlockedBG;
    // `weaponID` must be set by now.
    GameConstants::UnlockItem(GameConstants::OwnershipKey(weaponID), !isLocked);
}

}  // namespace brawn
