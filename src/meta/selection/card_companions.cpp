/*
 * Keeps the looks of the character cards and models in step with what the player owns. Ownership,
 * trials and the chosen skin are saved in Prefs: locks and trials under the skin's id, the choice
 * under the player's. Skins reads them back on each call, so a change counts from the next query.
 * Changing the variation swaps materials and does not save the choice.
 */
#include "meta/selection/card_companions.h"

#include <fmt/core.h>

#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

constexpr Color kOwned{1, 1, 1, 1};
constexpr Color kUnowned{0.1f, 0.1f, 0.1f, 1};
/// Holds the name of the one key that counts a trial down.
constexpr const char* kPreviousTrialKey = "PreviousTrial";

std::string SkinKey(std::string_view id) {
    return fmt::format("skin_{}", id);
}

std::string TrialKey(std::string_view id) {
    return fmt::format("skin_Trial_{}", id);
}

}  // namespace

void PlayerCardTemplate::SetIsLocked(bool value) {
    isLocked = value;
    if (lockImage) lockImage->SetActive(isLocked);
    if (trialImage) trialImage->SetActive(Vexa::config.characters.at(playerIndex).isTrial);
    // Done before the tint is chosen, so that a card unlocked here is tinted by its new ownership.
    // Locking a card does not take back an unlock recorded earlier.
    if (!isLocked)
        GameConstants::UnlockItem(GameConstants::OwnershipKey(Vexa::GetCharacterID(playerIndex)), true);
    if (playerDisplayImage)
        playerDisplayImage->color = GameConstants::IsPlayerAvailable(playerIndex) ? kOwned : kUnowned;
}

void Skins::ChangeVariation(int variation) {
    const Skin& skin = skins.at(variation);
    // Stops at the shorter list, so a skin with fewer materials leaves the remaining meshes as
    // they were.
    for (std::size_t k = 0; k < meshData.size() && k < skin.skinMaterials.size(); ++k) {
        if (meshData[k]) meshData[k]->materials.front() = skin.skinMaterials[k];
    }
}

void Skins::SetSelectedSkin(int variation) {
    Prefs::SetInt(fmt::format("desired_Skin_Vriation{}", playerID), variation);
}

int Skins::GetSelectedSkin() const {
    const int stored = Prefs::GetInt(fmt::format("desired_Skin_Vriation{}", playerID), 0);
    // SetSelectedSkin saves without checking, so the choice is checked here. With three skins a
    // stored 5 gives 0, as does a locked skin whose trials have run out.
    if (stored < 0 || stored >= static_cast<int>(skins.size())) return 0;
    return !IsLocked(stored) || HasTrial(stored) ? stored : 0;
}

bool Skins::IsLocked(int variation) const {
    const Skin& skin = skins.at(variation);
    // Until something is saved, the skin's own flag decides; a saved 1 unlocks it whatever the
    // flag says.
    return Prefs::GetInt(SkinKey(skin.id), skin.isLocked ? 0 : 1) == 0;
}

bool Skins::HasTrial(int variation) const {
    return IsLocked(variation) && Prefs::GetInt(TrialKey(skins.at(variation).id)) > 0;
}

void Skins::UnlockSkin(int variation) {
    Prefs::SetInt(SkinKey(skins.at(variation).id), 1);
}

void Skins::UseTrial() {
    const std::string key = TrialKey(skins.at(GetSelectedSkin()).id);
    Prefs::SetInt(key, Prefs::GetInt(key) - 1);
}

void Skins::SetTrial(int value) {
    const std::string previous = Prefs::GetString(kPreviousTrialKey);
    // One trial runs at a time, so the last one is ended first. Clearing it after the new value
    // was written would wipe that value when both are the same skin.
    if (!previous.empty()) Prefs::SetInt(previous, 0);
    // Reads the raw choice, because GetSelectedSkin would give 0 for a locked skin that has no
    // trial yet.
    const int selected = Prefs::GetInt(fmt::format("desired_Skin_Vriation{}", playerID), 0);
    const std::string key = TrialKey(skins.at(selected).id);
    Prefs::SetInt(key, value);
    Prefs::SetString(kPreviousTrialKey, key);
}

// Takes the held weapons away and puts nothing in their place, whichever variation is asked for.
void Weapons::ChangeWeapon(int /*variation*/, GameObject* /*temp*/) {
    if (!leftWeaponNew) return;
    for (const Ref<GameObject>& held : {leftWeaponNew, rightWeaponNew, backWeaponNew}) {
        if (held) Destroy(held);
    }
}

}  // namespace brawn
