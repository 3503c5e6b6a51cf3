#pragma once

#include <string>

#include "engine/animation/animator_controller.h"
#include "framework/character/props_data.h"
#include "framework/screens/menu_screens.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

class Confetti;
class ModelPicture;
class PropsManager;
class Image;
class ScrollView;
class Text;
class WeaponCardTemplate;
struct CharacterInfo;

/// The wardrobe: pick a fighter, dress him in a kit and a head gear, and buy what is not yet owned with coins
/// or with a count of videos. From the home screen its main button saves and rebuilds the town; in the levels
/// mode it sets the fight up instead.
class DefaultPlayerSelectionMenu final : public PlayerSelectionMenu {
public:
    /// The cards, by `PropsCategory`.
    enum Category { kCharacters, kKits, kHeadGear };
    static constexpr int kColumns = 3;

    // Scene data

    /// The parent of the cards, three to a row, and the view that scrolls them.
    Ref<GameObject> Content;
    Ref<ScrollView> scrollRect;
    /// Builds one card, which carries a `WeaponCardTemplate`.
    Template template_;
    /// Holds the turning model; the first child is the model.
    Ref<GameObject> playerPostion;
    Ref<ModelPicture> preview;
    AnimatorController playerController;
    Ref<Text> nameLabel;
    /// Each of the three tabs, lit while its category shows.
    std::vector<Ref<Image>> tabs;
    /// The coins. The header's bar, with its way out to the settings, stays hidden here.
    Ref<Text> purse;
    /// Over everything, for whatever is unlocked.
    Ref<Confetti> confetti;

    Ref<GameObject> buyButton;
    Ref<GameObject> buyButton_Ad;
    Ref<GameObject> trialButton;
    Ref<GameObject> propsSelectBtn;
    Ref<GameObject> propsBuyWithCoins;
    Ref<GameObject> propsBuyWithAds;
    /// The main button in the levels mode, in place of `propsSelectBtn`.
    Ref<GameObject> forwardButton;
    /// Where the main button stands, and where it stands under the buy button of a fighter on trial.
    Vec2 mainButtonAt{0};
    Vec2 mainButtonBelowAt{0};
    /// Whether what is chosen is owned.
    Ref<Text> statusLabel;
    Ref<Image> statusIcon;
    Ref<Text> buyButtonText;
    Ref<Text> buyButtonAdText;
    Ref<Text> coinBtnText;
    Ref<Text> adBtnText;

    // Selection state

    Ref<WeaponCardTemplate> currentCard;
    int currentPlayerIndex = 0;
    int selectedPlayer = 0;
    int selectableIndex = 0;
    const CharacterInfo* selectedCharacter = nullptr;
    const CharacterInfo* unlockingChar = nullptr;
    int unlockingCharIndex = 0;
    Ref<PropsManager> playerProps;
    PropsData selectedProp;
    PropsData adProp;
    int currentCategory = kCharacters;
    int propCategoryIndex = kCharacters;
    int currentHGIndex = 0;

    void OnShow() override;
    void OnHide() override;
    void GoForward() override;
    /// Leaves as the main button would: to the levels in the levels mode, else back to a rebuilt town.
    void CloseBtn();
    void OnBackBtn() override { CloseBtn(); }
    void LateUpdate() override;

    // Its buttons

    /// Steps through the characters, round from either end.
    void ChangeCharacter(int index);
    /// Between the characters and the kits only; the head gear has its tab.
    void ChangeCategoryThroughArrows(int num);
    void ChangeCategoryByClick(int num);
    /// Back to a rebuilt town, in the chosen character.
    void SaveChanges();
    /// Arms the trial; the button's second listener asks for the video.
    void TrailButtonClick();
    void ManageBuyButton(int = 0);
    void DisplayButtons();
    void BuyCharacterWithCoins(const PropsData& p) { BuyPropsWithCoins(p); }
    /// The buy buttons under the preview, for whatever is chosen.
    void BuySelected();
    void BuySelectedWithVideo();
    void RefreshUI() {}

    // The cards' clicks

    void OnCharacterSelect(int i);
    void BuyButtonClick(const CharacterInfo& character, int playerIndex);
    void ChangeKit(int i);
    void ChangeHeadGear(int i);
    void BuyPropsWithCoins(const PropsData& p);
    void BuyPropsWithAds(const PropsData& p);

    // Paid by a video

    void UnlockCharacter_Reward();
    void UnlockPropsByReward();
    void TrialUnlockFunc();

    // The levels mode

    /// The opponent of the level whose card was tapped.
    void SetLevelsData();
    void StartGameBtn();
    /// Fits the opponent to the player's results.
    void ApplyDifficulity();

    /// The vertical scroll, 1 at the top, that shows the row of the card at `siblingIndex` among `count`.
    static float RowPosition(int siblingIndex, int count);

private:
    /// The category's list on the preview.
    std::vector<PropsData>& Entries(int category) const;
    void Preview(int i);
    /// Deals the cards in when the category is not the one already shown.
    void ShowCategory(int category);
    /// A kit or head gear that was only tried on comes off as its tab is left: the other tabs call the
    /// preview "Yours".
    void TakeOffWhatIsForSale();
    void SetCurrentSelection(WeaponCardTemplate& card);
    void MarkSelected(WeaponCardTemplate& card, bool selected);
    WeaponCardTemplate* CardAt(int index) const;
    void UnlockPlayer();
    void RedrawHeader();
    void UnlockItem(const PropsData& p);
    void ApplyCharacterChanges(int index);
    /// Whether the character is to be had now: owned, or lent for this run.
    bool IsPlayable(int index) const;
    /// The profile's `Current_Player`, which browsing may have left on one not owned.
    static int ProfilePlayer();
    /// Makes `index` the fighter in play as the screen is left: the profile's if owned, else on trial.
    void WalkOutIn(int index);

    /// The last character shown that the player may leave in.
    int lastPlayable_ = 0;
    /// The last character shown that the player owns.
    int lastOwned_ = 0;
    /// The preview lost its model this tick, and draws the new one once it has its first pose.
    bool stalePreview_ = false;
    /// Of the cards that are shown; none at first.
    int shownCategory_ = -1;
    AdGuard Counter;
};

/// Opens the wardrobe with the looks of every character's kits and head gear on its cards. `preview` animates
/// the turning model.
Template PlayerSelectionTemplate(AnimatorController preview);

/// Shows that a card still needs `watched` of `cost` videos.
std::string VideoCount(int watched, int cost);

}  // namespace brawn
