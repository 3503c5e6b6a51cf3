/*
 * Sells the two sumo upgrades and keeps their levels and strength in the saved preferences. A
 * purchase goes through `Buy`, which either takes the coins or offers a video; once paid, the
 * matching reward method raises the stored values, updates the running bout and redraws the cards.
 * The video's callbacks hand over the same reward methods, so these must neither charge nor move
 * the lesson on. Setting up the bout also starts the one-time lesson and, when a flag asks for it,
 * a blinking hint.
 */
#include "battles/sumo/sumo_fight.h"
#include "battles/sumo/sumo_rules.h"
#include "battles/sumo/sumo_sound_manager.h"
#include "battles/tutorial/slap_mode_tutorial.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/upgrade_button.h"

namespace brawn {
namespace {

constexpr const char* kHealthLevelKey = "SumoHealthLevel";
constexpr const char* kPowerLevelKey = "SumoPowerLevel";
constexpr const char* kHealthKey = "SumoHealth";
constexpr const char* kTutorialKey = "SumoTutShown";

constexpr int kPricePerLevel = 100;
constexpr int kForcePerUpgrade = 5;
/// Enough for the two upgrades that the tutorial asks for.
constexpr int kTutorialCoins = 2 * kPricePerLevel;

constexpr float kBlinkSeconds = 0.9f;
constexpr float kHintSeconds = 4;

/// Bounded, so that a damaged profile gives no free or overflowing price.
int Stored(const char* key) {
    // The ceiling bounds the price too: level 1,000,000 at 100 a level makes 100,000,000, which
    // fits an int.
    return std::clamp(Prefs::GetInt(key, 1), 1, 1'000'000);
}

void Raise(const char* key, int amount) {
    Prefs::SetInt(key, Stored(key) + amount);
}

int Price(const char* levelKey) {
    return Stored(levelKey) * kPricePerLevel;
}

void ShowOffer(UpgradeButton& card, const std::string& name, const char* levelKey) {
    card.heading->text = name + " (" + std::to_string(Stored(levelKey)) + ")";
    card.ShowOffer(Price(levelKey));
}

/// Null unless the tutorial is running.
Tutorial_Sumo* Lesson() {
    const Ref<SlapMode_Tutorial> overlay = SlapMode_Tutorial::instance;
    return overlay ? overlay->Tutorial1->Get<Tutorial_Sumo>() : nullptr;
}

}  // namespace

void PluginCallbackManager::Update_SumoHealth() {
    Pay(&SumoFight::RewardHealth, "Sumo_Health");
}

void PluginCallbackManager::Update_SumoPower() {
    Pay(&SumoFight::RewardPower, "Sumo_Power");
}

void SumoFight::SetUpUpgrades() {
    if (GameConstants::GetStatLevel(integerPref::SumoNumber) == 1 && Prefs::GetInt(kTutorialKey) == 0) {
        // Marked before the overlay shows, so a lesson left halfway is not offered again.
        Prefs::SetInt(kTutorialKey, 1);
        TutorialGirlImage->SetActive(true);
        TutorialGirlImage->Get<SlapMode_Tutorial>()->MakeUpCoins(kTutorialCoins);
    }
    if (std::exchange(GameConstants::SumolOSE, false)) {
        // The blink flips both fingers together, so starting them opposite keeps exactly one lit.
        Finger1->SetActive(true);
        Finger2->SetActive(false);
        InvokeRepeating(&SumoFight::BlinkFingers, kBlinkSeconds, kBlinkSeconds);
        Invoke(&SumoFight::DisableFingers, kHintSeconds);
    }
    footing = sumo::Footing(Stored(kHealthKey));
    ShowOffers();
}

void SumoFight::BlinkFingers() {
    Finger1->SetActive(!Finger1->IsActive());
    Finger2->SetActive(!Finger2->IsActive());
}

void SumoFight::DisableFingers() {
    // The repeat has to end as well: with both fingers off, one more blink would light both.
    CancelInvoke(&SumoFight::BlinkFingers);
    Finger1->SetActive(false);
    Finger2->SetActive(false);
}

void SumoFight::ShowOffers() {
    ShowOffer(*healthButton, "HEALTH", kHealthLevelKey);
    ShowOffer(*powerButton, "POWER", kPowerLevelKey);
}

bool SumoFight::Buy(int price, PluginCallbackManager::Reward video) {
    // A balance equal to the price is enough. On false no coins have been taken and nothing is
    // raised yet; the reward is left to `video`.
    if (GameConstants::GetIntPref(integerPref::Coins) < price) {
        counter.ShowAdFor(video, this);
        return false;
    }
    GameConstants::UpdateCoins(-price);
    Vexa::headerMenu->UpdateHeader();
    return true;
}

void SumoFight::IncreaseHealth() {
    if (!Buy(Price(kHealthLevelKey), PluginCallbackManager::Update_SumoHealth)) return;
    RewardHealth();
    if (Tutorial_Sumo* lesson = Lesson()) lesson->Poweractive();
}

void SumoFight::IncreasePower() {
    if (!Buy(Price(kPowerLevelKey), PluginCallbackManager::Update_SumoPower)) return;
    RewardPower();
    if (Tutorial_Sumo* lesson = Lesson()) lesson->ActiveGirlTutorial();
}

void SumoFight::RewardHealth() {
    Raise(kHealthKey, sumo::kHealthPerUpgrade);
    Raise(kHealthLevelKey, 1);
    // The first upgrade takes stored health from 1 to 11, so footing falls from 1 to 240 / 250 =
    // 0.96, and the boss's shove weakens at once.
    footing = sumo::Footing(Stored(kHealthKey));
    Strengthen(*healthButton);
}

void SumoFight::RewardPower() {
    Raise(kPowerLevelKey, 1);
    GameConstants::AddToIntPref(integerPref::PlayerSumoPower, kForcePerUpgrade);
    pForce = static_cast<float>(GameConstants::GetIntPref(integerPref::PlayerSumoPower));
    Strengthen(*powerButton);
}

void SumoFight::Strengthen(UpgradeButton& card) {
    sounds->RewardSound();
    card.PlayArrowAnimation();
    // This has to follow the raised level, or the card would keep the old price: after the first
    // upgrade 100 becomes 200.
    ShowOffers();
}

}  // namespace brawn
