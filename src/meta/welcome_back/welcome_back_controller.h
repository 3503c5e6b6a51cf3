#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "framework/character/props_data.h"

namespace brawn {

class Button;
class Image;
class Text;

/// Greets a returning player with one gift for a video: a kit while any is locked, and after that coins.
/// The player stands still for as long as it is up.
class WelcomeBackController final : public Component {
public:
    static constexpr int amount = 5000;

    Ref<Image> OfferedItemImage;
    Ref<Text> Title;
    Ref<Text> BubbleText;
    /// Each offer binds it anew.
    Ref<Button> Claim;
    Sprite Money;

    /// What is on offer, in the player's `PropsManager`.
    int Kitindex = 0;
    int Bandanaindex = 0;
    /// The prop that the video asked for pays.
    PropsData adProp;

    // The first kit and the first head gear are everybody's, and are never offered.

    static bool CheckKits();
    static bool CheckBandana();
    /// The first locked one from a random place on, going round; 1 if there is none.
    static int ReturnindexKits();
    /// The first locked one; 1 if there is none.
    static int ReturnindexHeadGear();

    void SetUpWelcomeBack();
    /// These two need a player.
    void SetUpKitOffer();
    void SetUpBandanaOffer();
    void SetUpMoneyOffer();

    /// Ask for the video that pays for the offer. Unless that is watched, the offer stays up.
    void BuyKitWithAd(const PropsData& currentProp);
    void BuyHeadGeartWithAd(const PropsData& currentProp);
    void ClaimMoney();
    void NoThanks();

    void UnlockKit();
    void UnlockHeadGear();
    void MoneyClaimed();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowProp(std::string title, const PropsData& prop);
    /// The claim button's one listener.
    void BindClaim(std::function<void(WelcomeBackController&)> buy);
    void UnlockOfferedProp();
    void CloseWithGift(const std::string& event);
};

/// The page, hidden.
GameObject& AddWelcomeBackPage(GameObject& parent);

}  // namespace brawn
