/*
 * Runs the wardrobe around a single live preview model, whose PropsManager supplies the lists that
 * the cards are built from. Selecting a fighter replaces that model, then the cards, then the
 * buttons, so pointers into the old lists or cards do not outlive a selection. Purchases all end
 * by writing an ownership key and redrawing from it; those paid by video first count up a stored
 * number of views. Leaving the screen falls back from a fighter who cannot be played to the last
 * one who can, before the town or the fight is set up.
 */
#include "meta/selection/default_player_selection_menu.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/model_picture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/character/props_manager.h"
#include "framework/character/weapon_card_template.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/match/level_opponent.h"
#include "framework/palette.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/motion.h"
#include "framework/ui_kit/style.h"
#include "framework/widgets/confetti.h"
#include "meta/difficulty/player_difficulty_profile.h"
#include "meta/selection/character_rotation.h"
#include "services/ads/ads.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

using enum integerPref;

/// What every new player owns: the first kit and the bare head.
constexpr const char* kFreeProps[] = {"G1", "S1", "HP01"};
constexpr const char* kCharacterVideosKey = "Player_Ads";
constexpr const char* kPropVideosKey = "PropsAds";
/// Between one card and the next as a category's cards are dealt in.
constexpr float kDealSeconds = 0.04f;

int CharacterCount() {
    return static_cast<int>(Vexa::config.characters.size());
}

// The remainder keeps the sign of `value`, so the count is added before a second one is taken:
// Wrapped(-1, 5) is (-1 + 5) % 5 = 4. An empty list gives 0 instead of a division by zero.
int Wrapped(int value, int count) {
    return count > 0 ? ((value % count) + count) % count : 0;
}

// Characters, kits and head gear all share this one test, so an id must be unique across the
// three.
bool Owns(std::string_view id) {
    return GameConstants::IsItemUnlocked(GameConstants::OwnershipKey(id));
}

// The number of videos already watched towards this character is stored under this key; props have
// a prefix of their own.
std::string CharacterVideos(std::string_view id) {
    return fmt::format("{}{}", kCharacterVideosKey, id);
}

std::string PropVideos(std::string_view id) {
    return fmt::format("{}{}", kPropVideosKey, id);
}

// Raises the alert itself when the coins fall short, so callers simply return. It takes nothing
// from the purse.
bool HasEnough(int price) {
    if (GameConstants::GetIntPref(Coins) >= price) return true;
    Vexa::ShowAlertMessage("Insufficient Coins");
    return false;
}

// Works on a copy, so the player's own health and damage do not leak into the shared character
// list.
CharacterInfo FighterOf(const CharacterInfo& character, int lifePoints, float baseDamage) {
    CharacterInfo fighter = character;
    fighter.lifePoints = lifePoints;
    fighter.baseDamage = baseDamage;
    return fighter;
}

}  // namespace

std::string VideoCount(int watched, int cost) {
    return fmt::format("<color=red>{}</color> / {}", watched, cost);
}

// Seven cards make (7 + 2) / 3 = 3 rows and a step of 0.5, so card 4, in row 1, gives 0.5. A
// single row would divide by zero, hence the fixed step; its cards all give 1.
float DefaultPlayerSelectionMenu::RowPosition(int siblingIndex, int count) {
    const int rows = (count + kColumns - 1) / kColumns;
    const int row = siblingIndex / kColumns;
    const float step = rows <= 1 ? 1.0f : 1.0f / static_cast<float>(rows - 1);
    return 1 - static_cast<float>(row) * step;
}

void DefaultPlayerSelectionMenu::OnShow() {
    GameConstants::InactiveinSandbox = false;
    GameConstants::ArrowOn = false;
    propCategoryIndex = kCharacters;
    // The first character is unlocked under two keys, the bare id and the ownership key. Owns
    // reads only the second.
    const std::string& first = Vexa::GetCharacterID(0);
    GameConstants::UnlockItem(first, true);
    GameConstants::UnlockItem(GameConstants::OwnershipKey(first), true);
    for (const char* prop : kFreeProps) GameConstants::UnlockItem(GameConstants::OwnershipKey(prop), true);

    PlayerSelectionMenu::OnShow();
    Vexa::HideHeader();
    // An unavailable saved fighter is replaced by the first one before lastOwned_ is read below,
    // because WalkOutIn may later write lastOwned_ back to the profile.
    if (!GameConstants::IsPlayerAvailable(ProfilePlayer())) GameConstants::SetIntPref(Current_Player, 0);
    RedrawHeader();
    lastOwned_ = ProfilePlayer();
    // A fighter on trial is the one in play, and the one shown.
    selectableIndex = lastPlayable_ = GameConstants::GetCurrentPlayer();

    // Must be set before OnCharacterSelect, which puts the new model under this object.
    playerPostion = preview->Subject();
    if (auto* rotation = preview->Owner().Get<CharacterRotation>()) rotation->rotatingObject = playerPostion;
    OnCharacterSelect(selectableIndex);

    if (Vexa::battleGUI) Vexa::battleGUI->Owner().SetActive(false);
    Log::Info("set cam func called");
}

void DefaultPlayerSelectionMenu::RedrawHeader() {
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
    purse->text = GameConstants::GetCoins();
}

void DefaultPlayerSelectionMenu::OnHide() {
    PlayerSelectionMenu::OnHide();
    Vexa::ShowHeader();
}

int DefaultPlayerSelectionMenu::ProfilePlayer() {
    return GameConstants::GetIndex(NameOf(Current_Player), 0, CharacterCount() - 1);
}

// Both callers have already fallen back to lastPlayable_, so an index that is not available here
// belongs to a fighter on trial.
void DefaultPlayerSelectionMenu::WalkOutIn(int index) {
    if (GameConstants::IsPlayerAvailable(index)) {
        lastOwned_ = index;
        return GameConstants::SetCurrentPlayer(index);
    }
    // On trial: he is played for the rest of the run, and the profile keeps the last one owned for the next.
    GameConstants::trialPlayer = index;
    GameConstants::SetIntPref(Current_Player, lastOwned_);
}

// The flag is cleared as it is read, so several changes within one tick cost a single redraw.
void DefaultPlayerSelectionMenu::LateUpdate() {
    // The animator poses a new model after this tick's frame callbacks, so it is drawn one tick late.
    if (std::exchange(stalePreview_, false) && preview) preview->Refresh();
}

// An index outside the roster that is not available throws from at().
bool DefaultPlayerSelectionMenu::IsPlayable(int index) const {
    return GameConstants::IsPlayerAvailable(index) || Vexa::config.characters.at(index).isTrial;
}

// The reference points into the current preview's PropsManager, so it must not be kept across a
// call to Preview. Any category other than kits and head gear gives the characters.
std::vector<PropsData>& DefaultPlayerSelectionMenu::Entries(int category) const {
    if (category == kKits) return playerProps->kits;
    return category == kHeadGear ? playerProps->headGear : playerProps->Characters;
}

void DefaultPlayerSelectionMenu::OnCharacterSelect(int i) {
    selectedCharacter = &Vexa::config.characters.at(i);
    // Set before Preview, because the ShowCategory inside it uses selectedPlayer to choose the
    // card to light and the entry to show.
    currentPlayerIndex = selectedPlayer = i;
    if (IsPlayable(i)) lastPlayable_ = i;
    // Only one that is owned is saved: a game killed here must not wake up in a fighter never paid for.
    if (GameConstants::IsPlayerAvailable(i)) {
        lastOwned_ = i;
        GameConstants::SetIntPref(Current_Player, i);
    }
    // Replaces playerProps and rebuilds the cards, so the lookups below have to follow it. A card
    // fetched earlier would already be destroyed.
    Preview(i);
    Vexa::PlayPopButtonSound();
    nameLabel->text = selectedCharacter->characterName;
    // The model's list of characters may be shorter than the roster; selectedProp then keeps what
    // it held.
    if (playerProps && i < static_cast<int>(playerProps->Characters.size())) {
        selectedProp = playerProps->Characters[i];
        if (currentCategory == kCharacters) {
            if (WeaponCardTemplate* card = CardAt(i)) SetCurrentSelection(*card);
        }
    }
    ManageBuyButton();
    DisplayButtons();
}

// Here `index` is a step and not a position: with five characters, +1 from 4 lands on 0 and -1
// from 0 lands on 4.
void DefaultPlayerSelectionMenu::ChangeCharacter(int index) {
    OnCharacterSelect(Wrapped(currentPlayerIndex + index, CharacterCount()));
}

void DefaultPlayerSelectionMenu::Preview(int i) {
    // Destroyed at once and not at the end of the tick, so that the new model becomes the first
    // child, the one removed here next time.
    if (playerPostion->ChildCount() > 0) DestroyImmediate(playerPostion->Children().front());
    const CharacterInfo& character = Vexa::config.characters.at(i);
    GameObject& model = Instantiate(character.characterPrefab, playerPostion.Get(), [this](GameObject& body) {
        body.SetLocalPosition({0, 0, 0}).SetLocalRotation(Quat{});
        body.GetOrAdd<Animator>().SetController(playerController);
    });
    model.Get<Animator>()->applyRootMotion = false;
    playerProps = model.Get<PropsManager>();
    if (playerProps) playerProps->SetPlayerOneProps(character.characterID);
    stalePreview_ = true;
    if (playerProps) ShowCategory(currentCategory);
}

// Cards are created in the order of their entries, so a child's index is also its entry's index.
// Anything out of range gives null, which callers test for.
WeaponCardTemplate* DefaultPlayerSelectionMenu::CardAt(int index) const {
    const std::vector<GameObject*> cards = Content->Children();
    if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
    return cards[index]->Get<WeaponCardTemplate>();
}

void DefaultPlayerSelectionMenu::MarkSelected(WeaponCardTemplate& card, bool selected) {
    card.cardBG->color = selected ? palette::kGo : kWhite;
    card.Owner().SetLocalScale(selected ? 1.04f : 1);
}

void DefaultPlayerSelectionMenu::SetCurrentSelection(WeaponCardTemplate& card) {
    // Selecting the same card again does nothing, which spares the sound and the scroll when a
    // rebuild has just lit it.
    if (currentCard.Get() == &card) return;
    Vexa::PlayPopButtonSound();
    if (currentCard) {
        // The lock is read afresh from ownership, which may have changed while the card was
        // selected.
        currentCard->SetIsLocked(!Owns(currentCard->weaponID));
        MarkSelected(*currentCard, false);
    }
    currentCard = card;
    card.cardBG->sprite = card.selectedBG;
    MarkSelected(card, true);
    if (scrollRect) {
        // The position counts from 1 at the top, the offset from 0 at the top: with a MaxOffset of
        // 400, a position of 0.5 scrolls to 200.
        const float position = RowPosition(card.Owner().SiblingIndex(), Content->ChildCount());
        scrollRect->SetOffset((1 - position) * scrollRect->MaxOffset());
    }
}

void DefaultPlayerSelectionMenu::ShowCategory(int category) {
    // Has to run while currentCategory still names the tab being left. A rebuild of the same tab
    // skips it, so something being tried on stays on.
    if (category != currentCategory) TakeOffWhatIsForSale();
    currentCategory = category;
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        tabs[tab]->color = static_cast<int>(tab) == category ? palette::kOrange : palette::kDusk;
    }
    // With no current card, SetCurrentSelection lights the new one without first restyling one
    // that is being destroyed.
    currentCard = nullptr;
    std::vector<GameObject*> old = Content->Children();
    // The old cards must be gone before new ones are added, or CardAt and the sibling indexes used
    // for scrolling would count both sets.
    for (auto it = old.rbegin(); it != old.rend(); ++it) DestroyImmediate(*it);

    // Only a change of tab deals the cards in; choosing a fighter or buying something rebuilds the
    // same tab without the animation. The initial -1 matches no category, so the first showing
    // always deals.
    const bool deal = std::exchange(shownCategory_, category) != category;
    // The entries are copied: changing the character rebuilds the preview, and the lists with it.
    const std::vector<PropsData> entries = Entries(category);
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        const PropsData& entry = entries[index];
        auto& card = *Instantiate(template_, Content.Get()).Get<WeaponCardTemplate>();
        // The fifth card after the first starts 5 * 0.04 = 0.2 seconds after it.
        if (deal) card.Owner().Add<kit::PopIn>(kDealSeconds * static_cast<float>(index));
        // Written to the live list and not to the copy, because a purchase later finds its card
        // through the entry.
        Entries(category)[index].cardTemplate = card;
        card.weaponDisplayImage->sprite =
            Sprite{card.weaponDisplayImage->Owner()
                       .Add<ModelPicture>(entry.menuDisplayImage.model,
                                          ModelPicture::Options{
                                              .width = 256,
                                              .height = 256,
                                              .frame = entry.menuDisplayImage.frame,
                                          })
                       .Texture()};
        card.weaponID = entry.id;
        const bool locked = !Owns(entry.id);
        card.SetIsLocked(locked);
        Button& button = *card.weaponButton;
        button.RemoveAllListeners();
        const bool video = entry.unlockingTerm == UnlockTerm::Ads;
        if (locked) {
            // For a video item `cost` is a number of views, for the others a number of coins, so
            // the icon and the text both follow the unlocking term.
            card.buyIcon->sprite = video ? card.videoIcon : card.cashIcon;
            const int watched = GameConstants::GetPref(category == kCharacters ? CharacterVideos(entry.id)
                                                                               : PropVideos(entry.id));
            card.buyText->text =
                video ? VideoCount(watched, entry.cost) : GameConstants::FormatCoins(entry.cost);
        }
        // A video costs nothing that a skip cannot give back, so its card asks for one. Coins are spent only
        // by the buy button under the fighter: a tap on a card that costs them only shows what it sells. On a
        // fighter who cannot walk out, whatever is bought would be worn by nobody, so it is only tried on.
        if (!locked || !video) {
            if (category == kCharacters)
                button.AddListener("OnCharacterSelect", [this, index] { OnCharacterSelect(index); });
            if (category == kKits) button.AddListener("ChangeKit", [this, index] { ChangeKit(index); });
            if (category == kHeadGear)
                button.AddListener("ChangeHeadGear", [this, index] { ChangeHeadGear(index); });
        } else if (category == kCharacters) {
            button.AddListener("BuyButtonClick", [this, index] {
                OnCharacterSelect(index);
                BuyButtonClick(Vexa::config.characters.at(index), index);
            });
        } else {
            button.AddListener("BuyPropsWithAds", [this, category, index] {
                if (category == kKits)
                    ChangeKit(index);
                else
                    ChangeHeadGear(index);
                // Takes the entry from the live list, so that it carries the card whose count
                // UnlockPropsByReward rewrites.
                if (IsPlayable(selectedPlayer)) BuyPropsWithAds(Entries(category)[index]);
            });
        }
    }

    if (category == kCharacters) {
        // The fighter is what this tab is about, and what its status and buttons tell of.
        if (selectedPlayer < std::ssize(playerProps->Characters))
            selectedProp = playerProps->Characters[selectedPlayer];
        if (WeaponCardTemplate* card = CardAt(selectedPlayer)) SetCurrentSelection(*card);
    } else if (category == kKits) {
        // Putting on the index already worn also sets selectedProp, lights the new card and
        // refreshes the buttons, so this branch needs nothing more.
        ChangeKit(playerProps->kitIndex);
    } else {
        ChangeHeadGear(playerProps->headGearIndex);
    }
}

void DefaultPlayerSelectionMenu::TakeOffWhatIsForSale() {
    if (!playerProps || !selectedCharacter) return;
    const std::string& id = selectedCharacter->characterID;
    const std::vector<PropsData>& kits = playerProps->kits;
    // The menu's own ChangeKit stores an index only for an owned kit, so the stored one can
    // replace a kit that was merely tried on. This calls the PropsManager directly, which leaves
    // the selection and the cards alone.
    if (!kits.empty() && !Owns(kits.at(playerProps->kitIndex).id))
        playerProps->ChangeKit(GameConstants::GetKitIndex(id, static_cast<int>(kits.size())));
    const std::vector<PropsData>& gear = playerProps->headGear;
    if (!gear.empty() && !Owns(gear.at(playerProps->headGearIndex).id)) {
        playerProps->ChangeHeadGear(GameConstants::GetHeadGearIndex(id, static_cast<int>(gear.size())));
        currentHGIndex = playerProps->headGearIndex;
    }
    stalePreview_ = true;
}

void DefaultPlayerSelectionMenu::ChangeCategoryByClick(int num) {
    propCategoryIndex = num;
    Vexa::PlayPanelChangeSound();
    ShowCategory(num);
    // ShowCategory refreshes the buttons only by way of ChangeKit and ChangeHeadGear, so the
    // characters tab depends on this call.
    DisplayButtons();
}

void DefaultPlayerSelectionMenu::ChangeCategoryThroughArrows(int num) {
    // From the head gear's 2, a step of +1 gives 3 % 2 = 1 and a step of -1 gives 1, so both land
    // on the kits.
    propCategoryIndex = Wrapped(propCategoryIndex + num, 2);
    ShowCategory(propCategoryIndex);
    DisplayButtons();
}

void DefaultPlayerSelectionMenu::ChangeKit(int i) {
    playerProps->ChangeKit(i);
    selectedProp = playerProps->kits.at(i);
    // The category is checked because on another tab the card at `i` would belong to a different
    // list.
    if (WeaponCardTemplate* card = CardAt(i); card && currentCategory == kKits) SetCurrentSelection(*card);
    playerProps->kitIndex = i;
    // Only what is owned is worn outside this screen.
    if (Owns(selectedProp.id)) GameConstants::SetKitIndex(selectedCharacter->characterID, i);
    stalePreview_ = true;
    DisplayButtons();
}

void DefaultPlayerSelectionMenu::ChangeHeadGear(int i) {
    playerProps->ChangeHeadGear(i);
    selectedProp = playerProps->headGear.at(i);
    if (WeaponCardTemplate* card = CardAt(i); card && currentCategory == kHeadGear)
        SetCurrentSelection(*card);
    // Both indexes move together; TakeOffWhatIsForSale keeps them in step as well.
    playerProps->headGearIndex = currentHGIndex = i;
    if (Owns(selectedProp.id)) GameConstants::SetHeadGearIndex(selectedCharacter->characterID, i);
    stalePreview_ = true;
    DisplayButtons();
}

void DefaultPlayerSelectionMenu::BuyButtonClick(const CharacterInfo& character, int playerIndex) {
    // Remembered for UnlockPlayer, and for the video reward, which receives no arguments of its
    // own.
    unlockingChar = &character;
    unlockingCharIndex = playerIndex;
    // For such a character the price is a number of videos. Each click asks for one, and no coins
    // are touched.
    if (character.priceUnit == PriceUnit::Ads) {
        Counter.ShowAdFor(PluginCallbackManager::UnlockRewardedCharacter, this);
        return;
    }
    if (!HasEnough(character.price)) return;
    GameConstants::UpdateCoins(-character.price);
    UnlockPlayer();
    GameAnalyticsManager::PlayerAnalytics(character.characterID, LockState::Unlocked_Money);
}

void DefaultPlayerSelectionMenu::BuySelected() {
    // Whether the fighter's buy button shows decides what is bought: the fighter if it does, the
    // selected prop if not. ManageBuyButton hides it for a fighter on trial outside his own tab,
    // so props can be bought there.
    if (buyButton->IsActive()) return BuyButtonClick(*selectedCharacter, selectedPlayer);
    BuyPropsWithCoins(selectedProp);
}

void DefaultPlayerSelectionMenu::BuySelectedWithVideo() {
    if (buyButton_Ad->IsActive()) return BuyButtonClick(*selectedCharacter, selectedPlayer);
    BuyPropsWithAds(selectedProp);
}

void PluginCallbackManager::UnlockRewardedCharacter() {
    Pay(&DefaultPlayerSelectionMenu::UnlockCharacter_Reward);
}

void DefaultPlayerSelectionMenu::UnlockCharacter_Reward() {
    if (!unlockingChar) return;
    const std::string& id = unlockingChar->characterID;
    GameAnalyticsManager::PlayerAnalytics(id, LockState::Unlock_Ads);
    // The count is saved after each video, so progress adds up between visits. At a price of 3, a
    // stored 2 becomes 3 and unlocks him.
    GameConstants::SetPref(CharacterVideos(id), GameConstants::GetPref(CharacterVideos(id)) + 1);
    const int watched = GameConstants::GetPref(CharacterVideos(id));
    // On another tab the card at this index would be a kit or a head gear.
    if (currentCategory == kCharacters) {
        if (WeaponCardTemplate* card = CardAt(unlockingCharIndex))
            card->buyText->text = VideoCount(watched, unlockingChar->price);
    }
    if (watched >= unlockingChar->price) {
        GameAnalyticsManager::LogEvent("CharacterUnlock", "Character ID", id);
        UnlockPlayer();
    } else {
        ManageBuyButton();
    }
}

void DefaultPlayerSelectionMenu::UnlockPlayer() {
    // Written first, because the redraw and the selection below ask again what is owned.
    GameConstants::UnlockItem(GameConstants::OwnershipKey(unlockingChar->characterID), true);
    Vexa::ShowAlertMessage("Player Unlocked", kit::IconSprite("glove"));
    Vexa::PlayRewardButtonSound();
    confetti->Burst();
    RedrawHeader();
    currentPlayerIndex = unlockingCharIndex;
    if (currentCategory == kCharacters) ShowCategory(kCharacters);
    OnCharacterSelect(currentPlayerIndex);
}

void DefaultPlayerSelectionMenu::BuyPropsWithCoins(const PropsData& p) {
    if (!HasEnough(p.cost)) return;
    GameConstants::UpdateCoins(-p.cost);
    UnlockItem(p);
}

void DefaultPlayerSelectionMenu::BuyPropsWithAds(const PropsData& p) {
    // A copy, so that a later change of selectedProp cannot alter which item the video pays for.
    adProp = p;
    Counter.ShowAdFor(PluginCallbackManager::UnlockRewardedProps, this);
}

void PluginCallbackManager::UnlockRewardedProps() {
    Pay(&DefaultPlayerSelectionMenu::UnlockPropsByReward, "RA_RewardedProps");
}

void DefaultPlayerSelectionMenu::UnlockPropsByReward() {
    if (adProp.id.empty()) return;
    // Works like the character's count: at a cost of 2, a stored 1 becomes 2 and the item is
    // unlocked; below the cost only the card's text and the buttons change.
    const std::string key = PropVideos(adProp.id);
    GameConstants::SetPref(key, GameConstants::GetPref(key) + 1);
    const int watched = GameConstants::GetPref(key);
    if (adProp.cardTemplate) adProp.cardTemplate->buyText->text = VideoCount(watched, adProp.cost);
    if (watched >= adProp.cost) return UnlockItem(adProp);
    DisplayButtons();
}

void DefaultPlayerSelectionMenu::UnlockItem(const PropsData& p) {
    GameConstants::UnlockItem(GameConstants::OwnershipKey(p.id), true);
    // A head gear has a model of its own; a kit only colours the body.
    Vexa::ShowAlertMessage("Item Unlocked", kit::IconSprite(p.model ? "cap" : "shirt"));
    Vexa::PlayRewardButtonSound();
    confetti->Burst(60);
    RedrawHeader();
    GameAnalyticsManager::LogUnlockedProps(p.id, p.unlockingTerm == UnlockTerm::Ads ? "Ads" : "Coins");
    // Without a card there is no index to put on, but the ownership is already stored.
    if (!p.cardTemplate) return;
    // Read before ShowCategory, which destroys this card. After a purchase through BuySelected,
    // `p` is selectedProp itself, which ShowCategory overwrites, so `p` must not be used after
    // that either.
    const int index = p.cardTemplate->Owner().SiblingIndex();
    // The card now dresses the preview instead of selling.
    ShowCategory(currentCategory);
    ApplyCharacterChanges(index);
}

// The index counts within the current category. On the characters tab neither call is made.
void DefaultPlayerSelectionMenu::ApplyCharacterChanges(int index) {
    if (currentCategory == kKits) ChangeKit(index);
    if (currentCategory == kHeadGear) ChangeHeadGear(index);
}

void DefaultPlayerSelectionMenu::TrailButtonClick() {
    PluginCallbackManager::Arm(PluginCallbackManager::UnlockTrialCharacter, this);
}

void PluginCallbackManager::UnlockTrialCharacter() {
    PayOnce(&DefaultPlayerSelectionMenu::TrialUnlockFunc);
}

void DefaultPlayerSelectionMenu::TrialUnlockFunc() {
    CharacterInfo& character = Vexa::config.characters.at(selectedPlayer);
    // Set on the shared character entry, with no ownership key written, so IsPlayable accepts him
    // while Owns still refuses.
    character.isTrial = true;
    Vexa::ShowAlertMessage("Player Unlocked On Trial", kit::IconSprite("clock"));
    Vexa::PlayRewardButtonSound();
    currentPlayerIndex = selectedPlayer;
    GameAnalyticsManager::PlayerAnalytics(character.characterID, LockState::Trial_PlayerSelection);
    // Selecting him again makes him lastPlayable_ and redraws the buttons for a fighter on trial.
    OnCharacterSelect(selectedPlayer);
}

void DefaultPlayerSelectionMenu::ManageBuyButton(int) {
    const CharacterInfo& character = Vexa::config.characters.at(selectedPlayer);
    const bool owned = Owns(character.characterID);
    // One on trial stays for sale on his own tab, since the trial ends with the run; on the others he is
    // dressed as if he were owned.
    const bool forSale = !owned && !(character.isTrial && currentCategory != kCharacters);
    buyButton->SetActive(forSale && character.priceUnit == PriceUnit::Coins);
    buyButton_Ad->SetActive(forSale && character.priceUnit == PriceUnit::Ads);
    // Unlike the buy buttons this ignores the tab, so an unowned fighter who is not on trial
    // counts as selling everywhere in DisplayButtons.
    trialButton->SetActive(!owned && !character.isTrial);
    buyButtonText->text = GameConstants::FormatCoins(character.price);
    buyButtonAdText->text =
        VideoCount(GameConstants::GetPref(CharacterVideos(character.characterID)), character.price);
}

void DefaultPlayerSelectionMenu::DisplayButtons() {
    // Comes first because `selling` below is read from the buttons that this call shows or hides.
    ManageBuyButton();
    const bool lent =
        selectedCharacter && selectedCharacter->isTrial && !Owns(selectedCharacter->characterID);
    // A fighter on trial, on his own card, is offered for sale above the way out with him.
    const bool onTrial = lent && currentCategory == kCharacters;
    // A fighter on trial is left out: his buy button may show on his own tab, and counting it
    // would hide the button that leaves with him.
    const bool selling =
        !lent && (buyButton->IsActive() || buyButton_Ad->IsActive() || trialButton->IsActive());
    const bool owned = Owns(selectedProp.id) || onTrial;
    const bool ready = !selling && owned;
    const bool video = selectedProp.unlockingTerm == UnlockTerm::Ads;
    const bool levels = Vexa::gameMode == GameMode::LevelsMode;
    // At most one of the four buttons handled here shows: a main button by mode if the choice is
    // ready, or a prop's buy button by its term. While the fighter himself is being sold, none of
    // them does.
    propsSelectBtn->SetActive(ready && !levels);
    forwardButton->SetActive(ready && levels);
    // Both are moved, since the mode alone decides which one is visible.
    for (const Ref<GameObject>& go : {propsSelectBtn, forwardButton})
        go->Get<RectTransform>()->anchoredPosition = onTrial ? mainButtonBelowAt : mainButtonAt;
    propsBuyWithAds->SetActive(!selling && !owned && video);
    propsBuyWithCoins->SetActive(!selling && !owned && !video);
    if (propsBuyWithAds->IsActive()) {
        adBtnText->text = VideoCount(GameConstants::GetPref(PropVideos(selectedProp.id)), selectedProp.cost);
        Log::Info("reaching ads button updater");
    }
    coinBtnText->text = GameConstants::FormatCoins(selectedProp.cost);

    const bool yours = !onTrial && ready;
    statusLabel->text = onTrial ? "On trial" : yours ? "Yours" : "Locked";
    statusIcon->sprite = kit::IconSprite(onTrial ? "clock" : yours ? "check" : "lock");
}

void DefaultPlayerSelectionMenu::SaveChanges() {
    // Browsing may stop on a locked fighter. Going from an owned 2 to a locked 4 and leaving from
    // there walks out as 2.
    if (!IsPlayable(currentPlayerIndex)) currentPlayerIndex = lastPlayable_;
    WalkOutIn(currentPlayerIndex);
    GameConstants::ArrowOn = false;
    Ads::ShowInterstitial();
    GameConstants::FirstGameOn = true;
    Vexa::SetPlayer1(Vexa::config.characters.at(currentPlayerIndex));
    Vexa::PlayPanelChangeSound();
    Vexa::StartGymMode();
}

void DefaultPlayerSelectionMenu::CloseBtn() {
    // Opened over the town, this screen may stand on it or on nothing: rebuilding it is the one safe way
    // back.
    Vexa::gameMode == GameMode::LevelsMode ? GoBack() : SaveChanges();
}

void DefaultPlayerSelectionMenu::GoForward() {
    if (!IsPlayable(currentPlayerIndex)) currentPlayerIndex = lastPlayable_;
    WalkOutIn(currentPlayerIndex);
    // SaveChanges passes the character as configured; for a level, health and damage come from
    // GameConstants instead.
    Vexa::SetPlayer1(FighterOf(Vexa::config.characters.at(currentPlayerIndex), GameConstants::GetHealth(),
                               GameConstants::GetDamage()));
    RedrawHeader();
    // The level's opponent is chosen before StartGameBtn, whose ApplyDifficulity then adjusts
    // whichever opponent is set.
    SetLevelsData();
    StartGameBtn();
    PlayerSelectionMenu::GoForward();
}

// currentLevel counts from 1 and the chosen index from 0, so level 1 becomes 0. With
// Current_Max_Level at 3, level 6 gives 5 and is held to 3.
void DefaultPlayerSelectionMenu::SetLevelsData() {
    // The level of the card that led here, which the battle's screens report too; never one still locked.
    const int chosen =
        std::clamp(GameConstants::currentLevel - 1, 0, GameConstants::GetIntPref(Current_Max_Level));
    Match::SetLevelOpponent(chosen);
    Vexa::gameMode = GameMode::LevelsMode;
    Vexa::SetCPU(2, true);
}

void DefaultPlayerSelectionMenu::StartGameBtn() {
    ApplyDifficulity();
    constexpr int kLevelStages = 4;
    // Draws from the first four stages, or from fewer if fewer are configured. With none, the
    // stage is left as it was.
    const int stages = std::min(kLevelStages, static_cast<int>(Vexa::config.stages.size()));
    if (stages > 0) Vexa::SetStage(Vexa::config.stages[Random::Range(0, stages)]);
    if (GameConstants::firstTimePlay) GameConstants::SetPref("AppOpenCheck_", 1);
}

void DefaultPlayerSelectionMenu::ApplyDifficulity() {
    PlayerDifficulityProfile* profile = PlayerDifficulityProfile::_instance.Get();
    CharacterInfo* opponent = Vexa::GetPlayer2();
    // Without a profile or an opponent the fight goes ahead unscaled.
    if (!profile || !opponent) return;
    // The default instructions are assigned before ScaleOpponent, so the scaling works on an
    // opponent that already has them.
    opponent->aiInstructionsSet = profile->defaultAI;
    profile->ScaleOpponent(*opponent);
}

}  // namespace brawn
