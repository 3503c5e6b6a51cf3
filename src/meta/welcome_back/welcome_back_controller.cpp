/*
 * Offers one gift for watching a video: a kit the player does not own yet, or coins when there is
 * none. Start freezes the player, picks the offer and binds the claim button to it. A tap asks for
 * the ad, and the reward comes back through PluginCallbackManager to a method that grants the gift
 * and closes the screen. The chosen index and adProp carry the choice from the offer to the
 * reward, so they must not change in between.
 */
#include "meta/welcome_back/welcome_back_controller.h"

#include <optional>

#include "engine/core/random.h"
#include "engine/render/model_picture.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/character/props_manager.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/style.h"
#include "services/ads/ads.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/rewards/plugin_callback_manager.h"

namespace brawn {
namespace {

// Index 0 is left out of every offer, and it is also where the searches below take their offset
// from.
constexpr int kFirstOffered = 1;
constexpr int kPicturePixels = 512;
constexpr float kTurnSpeed = 40;
constexpr float kMoneyScale = 0.6f;

// Null while there is no player. The setup of a prop offer relies on an earlier check, while the
// rewards test again because they run after the video.
PropsManager* PlayerProps() {
    return Vexa::player ? Vexa::player->Get<PropsManager>() : nullptr;
}

// Searches once round the offered props, starting at `from` and wrapping past the end. With five
// props and `from` 3 it tries 3, 4, 1, 2. `from` must be at least kFirstOffered, or the remainder
// could go negative. With one prop or none the loop does not run, so there is no division by zero.
std::optional<int> FirstLocked(const std::vector<PropsData>& props, int from) {
    const int offered = static_cast<int>(props.size()) - kFirstOffered;
    for (int step = 0; step < offered; ++step) {
        const int index = kFirstOffered + (from - kFirstOffered + step) % offered;
        if (!GameConstants::IsItemUnlocked(GameConstants::OwnershipKey(props[index].id))) return index;
    }
    return {};
}

}  // namespace

void PluginCallbackManager::UnlockKitWelcomeBack() {
    PayOnce(&WelcomeBackController::UnlockKit);
}

void PluginCallbackManager::UnlockHeadGearWelcomeBack() {
    PayOnce(&WelcomeBackController::UnlockHeadGear);
}

void PluginCallbackManager::ClaimMoneyWelcomeBack() {
    PayOnce(&WelcomeBackController::MoneyClaimed, "RA_WelcomeBackMoney");
}

void WelcomeBackController::OnEnable() {
    // The flag follows the visibility of this screen: cleared while it is shown and set again in
    // OnDisable.
    GameConstants::InactiveinSandbox = false;
}

void WelcomeBackController::OnDisable() {
    GameConstants::InactiveinSandbox = true;
}

void WelcomeBackController::Start() {
    Ads::SwapToCollapsibleBanner();
    if (Vexa::player) {
        // Undone by ReleasePlayer in NoThanks, which every way of closing in this class goes
        // through.
        Vexa::FreezePlayer();
        GameConstants::ArrowOn = false;
    }
    SetUpWelcomeBack();
}

bool WelcomeBackController::CheckKits() {
    // Asks only whether an index was found, not what it is.
    return PlayerProps() && FirstLocked(PlayerProps()->kits, kFirstOffered);
}

bool WelcomeBackController::CheckBandana() {
    return PlayerProps() && FirstLocked(PlayerProps()->headGear, kFirstOffered);
}

int WelcomeBackController::ReturnindexKits() {
    const std::vector<PropsData>& kits = PlayerProps()->kits;
    // The draw is just the starting point, so an owned kit leads on to the next locked one. With
    // kits 1 to 4, of which 3 and 4 are owned, a draw of 3 gives 1.
    const int drawn = Random::Range(kFirstOffered, static_cast<int>(kits.size()));
    return FirstLocked(kits, drawn).value_or(kFirstOffered);
}

int WelcomeBackController::ReturnindexHeadGear() {
    return FirstLocked(PlayerProps()->headGear, kFirstOffered).value_or(kFirstOffered);
}

void WelcomeBackController::SetUpWelcomeBack() {
    // Coins are the fallback both when every kit on offer is owned and when there is no player to
    // dress.
    CheckKits() ? SetUpKitOffer() : SetUpMoneyOffer();
}

void WelcomeBackController::SetUpKitOffer() {
    Kitindex = ReturnindexKits();
    const PropsData& kit = PlayerProps()->kits.at(Kitindex);
    ShowProp("NEW KIT!", kit);
    // The lambda keeps its own copy of the kit, so it does not depend on the player's list still
    // being there at the tap.
    BindClaim([kit](WelcomeBackController& self) { self.BuyKitWithAd(kit); });
}

void WelcomeBackController::SetUpBandanaOffer() {
    Bandanaindex = ReturnindexHeadGear();
    const PropsData& headGear = PlayerProps()->headGear.at(Bandanaindex);
    ShowProp("NEW HEADGEAR!", headGear);
    BindClaim([headGear](WelcomeBackController& self) { self.BuyHeadGeartWithAd(headGear); });
}

void WelcomeBackController::SetUpMoneyOffer() {
    // The same field is paid out in MoneyClaimed, so the title and the gift agree.
    Title->text = "+" + std::to_string(amount);
    BubbleText->text = "WELCOME BACK";
    OfferedItemImage->sprite = Money;
    OfferedItemImage->Owner().SetLocalScale(kMoneyScale);
    BindClaim([](WelcomeBackController& self) { self.ClaimMoney(); });
}

void WelcomeBackController::BindClaim(std::function<void(WelcomeBackController&)> buy) {
    // Without this, a second offer would leave the first one's claim on the button as well.
    Claim->RemoveAllListeners();
    // One name whatever is on offer: it is the same button to the player.
    Claim->AddListener("ClaimGift", [self = Ref<WelcomeBackController>{*this}, buy = std::move(buy)] {
        // The button can still fire when the controller is gone.
        if (self) buy(*self);
    });
}

void WelcomeBackController::ShowProp(std::string title, const PropsData& prop) {
    Title->text = std::move(title);
    GameObject& frame = OfferedItemImage->Owner().SetLocalScale(1);
    // Removed at once, so that the frame never holds two pictures when the new one is added below.
    if (auto* shown = frame.Get<ModelPicture>()) DestroyImmediate(*shown);
    const ModelPicture::Options options{.width = kPicturePixels,
                                        .height = kPicturePixels,
                                        .turnSpeed = kTurnSpeed,
                                        .frame = prop.menuDisplayImage.frame};
    OfferedItemImage->sprite =
        Sprite{frame.Add<ModelPicture>(prop.menuDisplayImage.model, options).Texture()};
}

void WelcomeBackController::BuyKitWithAd(const PropsData& currentProp) {
    // Set before the ad is asked for, because UnlockOfferedProp reads it when the reward comes.
    adProp = currentProp;
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::UnlockKitWelcomeBack, this);
}

void WelcomeBackController::BuyHeadGeartWithAd(const PropsData& currentProp) {
    adProp = currentProp;
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::UnlockHeadGearWelcomeBack, this);
}

void WelcomeBackController::ClaimMoney() {
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::ClaimMoneyWelcomeBack, this);
}

void WelcomeBackController::UnlockKit() {
    UnlockOfferedProp();
    // Dresses the fighter on stage if he is still there. The index is saved either way, under the
    // current character, so the choice outlasts this scene.
    if (PropsManager* props = PlayerProps()) props->ChangeKit(Kitindex);
    GameConstants::SetKitIndex(Vexa::GetCharacterID(GameConstants::GetCurrentPlayer()), Kitindex);
    CloseWithGift("Welcome_Back_Kits");
}

void WelcomeBackController::UnlockHeadGear() {
    UnlockOfferedProp();
    if (PropsManager* props = PlayerProps()) props->ChangeHeadGear(Bandanaindex);
    GameConstants::SetHeadGearIndex(Vexa::GetCharacterID(GameConstants::GetCurrentPlayer()), Bandanaindex);
    CloseWithGift("Welcome_Back_HeadGear");
}

void WelcomeBackController::MoneyClaimed() {
    GameConstants::UpdateCoins(amount);
    CloseWithGift("Welcome_Back_Coins");
}

void WelcomeBackController::UnlockOfferedProp() {
    GameConstants::UnlockItem(GameConstants::OwnershipKey(adProp.id), true);
    Vexa::ShowAlertMessage("Item Unlocked", kit::IconSprite("shirt"));
}

void WelcomeBackController::CloseWithGift(const std::string& event) {
    GameAnalyticsManager::LogEvent(event);
    // Runs after the gift is granted, so that the header shows the new balance.
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
    Vexa::PlayRewardButtonSound();
    NoThanks();
}

void WelcomeBackController::NoThanks() {
    // Also the plain way out: it grants nothing, and hiding the object brings on OnDisable.
    Vexa::ReleasePlayer();
    Owner().SetActive(false);
}

}  // namespace brawn
