/*
 * Derives a card's price from the level in the profile and pushes level, price and prop picture to
 * its button.
 */
#include "meta/upgrades/upgrade_card.h"

#include "engine/core/saturate.h"
#include "engine/render/model_picture.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/upgrade_button.h"

namespace brawn {

int UpgradeCard::GetPrice() const {
    // A push-up prop at level 0 costs 200 * 0 + 0, so the first one is free; at level 2 it costs
    // 400.
    return SaturatingAdd(SaturatingMultiply(terms.pricePerLevel, GetTitleValue()), terms.basePrice);
}

int UpgradeCard::GetTitleValue() const {
    return GameConstants::GetIntPref(terms.level);
}

bool UpgradeCard::IsAffordable() const {
    return GameConstants::GetIntPref(integerPref::Coins) >= GetPrice();
}

void UpgradeCard::SetPrice() {
    UpdateButton->ShowOffer(GetPrice(), terms.videoText);
}

void UpgradeCard::UpdateStats() {
    UpdateButton->SetLevel(GetTitleValue());
    SetPrice();
}

void UpgradeCard::ChangeSprite() {
    if (CardSprites.empty()) return;
    const int level = GameConstants::GetIntPref(pictureLevel);
    // With three pictures, levels 0 to 2 show their own, and 3 or a negative level shows picture
    // 0.
    const int index = level >= 0 && level < std::ssize(CardSprites) ? level : 0;
    // Skips rebuilding a model that is already shown. The initial -1 matches no index, so the
    // first call always draws.
    if (std::exchange(pictured_, index) == index) return;
    UpdateButton->heading->text = CardSprites[index].name;
    UpdateButton->Owner().Get<ModelPicture>()->Show(CardSprites[index]);
}

void UpgradeCard::Raise(int levels) {
    Vexa::PlayRewardButtonSound();
    UpdateButton->PlayArrowAnimation();
    // Stored before UpdateStats, which reads the level back from the profile.
    GameConstants::AddToIntPref(terms.level, levels);
    UpdateStats();
}

}  // namespace brawn
