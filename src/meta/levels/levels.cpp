/*
 * Draws one level card from the profile and acts on its touch. RefreshUI reads the stored level,
 * and ManageLock binds the button to match: an open card sets up its opponent and goes on to the
 * fighter selection, a locked one goes to LevelLocked. That offers the video for the next level
 * only, and UnlockLevel then raises the stored level and redraws the cards around it.
 */
#include "meta/levels/levels.h"

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/match/level_opponent.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/motion.h"
#include "meta/levels/default_levels_menu.h"
#include "meta/levels/levels_rules.h"

namespace brawn {

using LevelsRules::CardLook;

void PluginCallbackManager::UnlockLevel() {
    PayOnce(&Levels::UnlockLevel);
}

void Levels::OnEnable() {
    RefreshUI();
}

void Levels::RefreshUI() {
    currentLevel = GameConstants::GetIntPref(integerPref::Current_Max_Level);
    // Comes before the number is set below, which depends on `isLocked_`.
    ManageLock(LevelsRules::IsLocked(cardNo, currentLevel));

    const CardLook look = LevelsRules::LookOf(cardNo, currentLevel);
    const bool video = look == CardLook::Video;
    lock_Icon->sprite = video ? videoIcon : lockIcon;
    if (auto* pulse = lock_Icon->Owner().Get<kit::Pulse>()) pulse->SetEnabled(video);
    adImage->SetActive(video);
    playerNumber->text = isLocked_ ? "" : std::to_string(cardNo + 1);
    cardBackground->color = look == CardLook::Current    ? currentImage
                            : look == CardLook::Unlocked ? unlockedImage
                            : video                      ? videoImage
                                                         : lockedImage;
}

void Levels::ManageLock(bool locked) {
    isLocked_ = locked;
    lockImage->SetActive(locked);
    // RefreshUI runs again and again on the same card; without this, listeners would pile up and a
    // card just opened would still answer as locked.
    button->RemoveAllListeners();
    if (locked) {
        button->AddListener("LevelLocked", *this, &Levels::LevelLocked);
    } else {
        // Holds a Ref and tests it, so a touch that comes after the card is gone does nothing.
        button->AddListener("ClickButton", [self = Ref<Levels>{*this}] {
            if (self) self->ClickButton(self->cardNo);
        });
    }
}

void Levels::ClickButton(int levelNo) {
    // A level without an opponent stops here, before the player or the current level is touched.
    if (!Match::SetLevelOpponent(levelNo)) return Vexa::ShowAlertMessage("Coming Soon");
    if (!aiInstructions.empty()) Vexa::GetPlayer2()->aiInstructionsSet = aiInstructions;
    // The battle's screens report it by the number on the card.
    GameConstants::currentLevel = levelNo + 1;
    GotoVersusMenu();
}

void Levels::LevelLocked() {
    // With `currentLevel` 3, card 4 offers the video and card 5 only shows the alert.
    if (cardNo != currentLevel + 1) return Vexa::ShowAlertMessage("Level Locked");
    if (GameConstants::levelUnlockWithoutAd) return UnlockLevel();
    Counter.ShowAdFor(PluginCallbackManager::UnlockLevel, this);
}

void Levels::UnlockLevel() {
    // Stored first, because every refresh below reads the profile again. When card 4 opens, the
    // level goes from 3 to 4: card 5 becomes the next on offer, and card 3 is no longer the
    // current one.
    GameConstants::AddToIntPref(integerPref::Current_Max_Level, 1);
    Vexa::PlayRewardButtonSound();
    RefreshSiblingUI(cardNo + 1);
    RefreshSiblingUI(cardNo - 1);
    RefreshUI();
    if (auto* menu = Owner().GetInParent<DefaultLevelsMenu>()) menu->LevelUnlocked();
}

void Levels::GotoVersusMenu() {
    // A copy, so the profile's health and damage go to this fight's player and not into the
    // character itself.
    CharacterInfo player = Vexa::CurrentCharacter();
    player.lifePoints = GameConstants::GetHealth();
    player.baseDamage = GameConstants::GetDamage();
    Vexa::SetPlayer1(player);
    GoToPlayerSelectionMenu();
}

void Levels::GoToPlayerSelectionMenu() {
    // The choice of a fighter is a screen of its own, which a build may lack.
    if (!Vexa::config.gameGUI.playerSelectionScreen) return Vexa::ShowAlertMessage("Coming Soon");
    Vexa::PlayPanelChangeSound();
    Vexa::StartPlayerSelectionMenu();
}

void Levels::RefreshSiblingUI(int index) {
    const auto* menu = Owner().GetInParent<DefaultLevelsMenu>();
    // The first and last cards ask for a neighbour that does not exist, such as index -1.
    if (!menu || index < 0 || index >= std::ssize(menu->cards)) return;
    if (const Ref<Levels>& sibling = menu->cards[index]) sibling->RefreshUI();
}

}  // namespace brawn
