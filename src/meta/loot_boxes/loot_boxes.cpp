/*
 * Runs the loot box screen: the boxes are shuffled, one opens for a tap, and more open for watched
 * ads. lootBoxClick is the way in for both; isBtnClickable_ lets one box through and
 * AdRewardFunction sets it again. Prizes add up in GameConstants::currentReward and are recorded
 * as owed before the animation starts. Both ways out pay that sum through PayRevealed, which sets
 * it back to 0.
 */
#include "meta/loot_boxes/loot_boxes.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/profile/owed_reward.h"
#include "framework/ui_kit/style.h"
#include "framework/widgets/confetti.h"
#include "framework/widgets/flying_coins.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/rewards/plugin_callback_manager.h"

namespace brawn {
namespace {

using Kind = LootPrize::economy;

// Indexed by the value of the enum, so the two must keep the same order.
constexpr const char* kKindNames[]{"Dollars", "Gems", "Coins", "RemoveAds", "Bundle"};
constexpr float kHushSeconds = 0.1f;
constexpr float kRattleSeconds = 0.3f;
constexpr float kOpenScale = 1.1f;
constexpr float kSwellSeconds = 0.7f;
constexpr float kAdmireSeconds = 1;
constexpr int kFlyingCoins = 12;

const char* KindName(Kind kind) {
    return kKindNames[static_cast<int>(kind)];
}

}  // namespace

// A Bundle of 500 reads 500 Coins, and RemoveAds has no amount.
std::string LootPrize::Label() const {
    if (Economy == Kind::RemoveAds) return KindName(Economy);
    return std::to_string(economeyValue) + " " + KindName(Economy == Kind::Bundle ? Kind::Coins : Economy);
}

// Dollars and Bundle are paid in coins too, by their value.
int LootPrize::Coins() const {
    return Economy == Kind::Gems || Economy == Kind::RemoveAds ? 0 : economeyValue;
}

void PluginCallbackManager::AdditionalLootBox() {
    Pay(&LootBoxeListiner::AdRewardFunction);
}

void LootBoxeListiner::Awake() {
    initialize();
    claimBtn->SetActive(false);
}

void LootBoxeListiner::Start() {
    newDate_ = Clock::Now();
    GameConstants::currentReward = 0;
}

void LootBoxeListiner::initialize() {
    // Each turn moves one of the first `left` boxes to the end of that range, where later turns
    // leave it. With three boxes, place 2 is settled first and then place 1.
    for (int left = boxesContainer->ChildCount(); left > 1; --left)
        boxesContainer->Child(Random::Range(0, left)).SetSiblingIndex(left - 1);
}

LootBox& LootBoxeListiner::Opens(LootBox& tapped) const {
    const int count = boxesContainer->ChildCount();
    // A RemoveAds box gives way to the box after it, or before it if it is last: place 2 of three
    // yields place 1. Nothing moves here, so ShowAdButtons can ask as well.
    if (tapped.prize.Economy != Kind::RemoveAds || count < 2) return tapped;
    const int place = tapped.Owner().SiblingIndex();
    return *boxesContainer->Child(place + 1 < count ? place + 1 : place - 1).Get<LootBox>();
}

LootBox& LootBoxeListiner::BoxToOpen(LootBox& tapped) {
    LootBox& opened = Opens(tapped);
    // The neighbour slides into the place that was tapped.
    if (&opened != &tapped) tapped.Owner().SetSiblingIndex(opened.Owner().SiblingIndex());
    return opened;
}

void LootBoxeListiner::lootBoxClick(Ref<LootBox> lootBox) {
    // The exchange comes last, so that a tap refused for another reason does not use up the turn.
    if (!lootBox || Opens(*lootBox).opened || !std::exchange(isBtnClickable_, false)) return;
    LootBox& box = BoxToOpen(*lootBox);
    box.opened = true;
    ShowAdButtons();
    claimBtn->SetActive(true);
    ChooseText->SetActive(false);
    Prefs::SetString(kDateKey, newDate_.ToString());
    updateEconomy(box.prize.Economy, box.prize.economeyValue);
    // Follows updateEconomy, because the sum must already hold this prize.
    OwedReward::Owe(GameConstants::currentReward);
    StartCoroutine(playAnim(box));
    GameAnalyticsManager::LogEvent("LootBox", "Status", "F_Claim");
}

void LootBoxeListiner::updateEconomy(LootPrize::economy kind, int val) {
    Log::Info("LootBox.economy  {}", KindName(kind));
    Log::Info("val is {}", val);
    GameConstants::currentReward += LootPrize{kind, val}.Coins();
}

Routine LootBoxeListiner::playAnim(Ref<LootBox> box) {
    box->reveal->SetActive(false);
    box->chest->sprite = kit::IconSprite("chest");
    co_await Seconds(kHushSeconds);
    Vexa::PlaySound({"sounds/swing_heavy.wav"});
    Tween::PunchRotation(box->chest->Owner(), {0, 0, 22}, kRattleSeconds);
    Tween::Shake(box->chest->Owner(), {16, 10, 0}, kRattleSeconds);
    co_await Seconds(kRattleSeconds);
    Burst(*box);
    co_await Seconds(kAdmireSeconds);
    // Comes about 1.4 seconds after the animation starts: 0.1 of hush, 0.3 of rattle and 1 to
    // admire.
    ActivateAdButtons();
}

void LootBoxeListiner::Burst(LootBox& box) {
    box.chest->sprite = kit::IconSprite("chest_open");
    box.glow->SetActive(true);
    box.reveal->SetActive(true);
    Tween::PunchScale(box.chest->Owner(), 0.35f, kSwellSeconds);
    Tween::Scale(box.Owner(), kOpenScale, kSwellSeconds);
    confetti->Burst();
    Vexa::PlaySound({"sounds/fanfare.wav"});

    const int coins = box.prize.Coins();
    if (coins == 0) return;
    // The sum already holds this box. With 100 before and a box of 50 the number runs from 100 to
    // 150, and a share of 0.5 shows 125.
    const int before = GameConstants::currentReward - coins;
    FlyCoins(Owner(), box.chest->Owner(), total->Owner(), kFlyingCoins, [this, before, coins](float share) {
        // Keeps the number from falling when coins of two boxes are still landing.
        landed_ = std::max(landed_, before + static_cast<int>(coins * share));
        total->text = std::to_string(landed_);
    });
}

void LootBoxeListiner::ActivateAdButtons() {
    adButtonsOn_ = true;
    ShowAdButtons();
}

void LootBoxeListiner::ShowAdButtons() {
    for (GameObject* child : boxesContainer->Children()) {
        LootBox& box = *child->Get<LootBox>();
        // Asks about the box that would open, which for RemoveAds is the neighbour.
        box.vidBtn->SetActive(adButtonsOn_ && !Opens(box).opened);
    }
}

void LootBoxeListiner::WatchAd(Ref<LootBox> lootBox) {
    tempBox_ = lootBox;
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::AdditionalLootBox, this);
}

void LootBoxeListiner::AdRewardFunction() {
    isBtnClickable_ = true;
    lootBoxClick(tempBox_);
}

void LootBoxeListiner::PayRevealed() {
    // The exchange empties the sum, so a second call has 0 to pay.
    OwedReward::Pay(std::exchange(GameConstants::currentReward, 0));
    if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
}

void LootBoxeListiner::ClaimReward() {
    PayRevealed();
    Vexa::PlayRewardButtonSound();
    Destroy(Owner());
}

void LootBoxeListiner::backBtn() {
    PayRevealed();
    if (!isMiniGame) {
        Vexa::StartVersusModeAfterBattleScreen();
    } else if (summaryFunction) {
        summaryFunction();
    }
    Destroy(Owner());
}

}  // namespace brawn
