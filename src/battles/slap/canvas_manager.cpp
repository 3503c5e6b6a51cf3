/*
 * Runs the duel's screen and settles its result. The Reduce methods subtract Values::Power from
 * the shared GlobalValues, and Update lets the bars follow those numbers. When a side reaches
 * zero, Pay stores the coins at once, and the ending appears kEndingSeconds later. Start reads the
 * health and the level, so GlobalValues must be loaded before it runs. A loss accepted in
 * FailNoThanks sets SlaplOSE, which the next Start turns into blinking hints.
 */
#include "battles/slap/canvas_manager.h"

#include "battles/bout/bout.h"
#include "battles/slap/game_controller.h"
#include "battles/slap/global_values.h"
#include "battles/slap/slapper.h"
#include "battles/tutorial/slap_mode_tutorial.h"
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/config/global_info.h"
#include "framework/effects/effects.h"
#include "framework/hub/vexa.h"
#include "framework/profile/first_launch.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/health_bar.h"
#include "framework/widgets/portrait.h"
#include "framework/widgets/upgrade_button.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {

namespace {

using Values = GlobalValues;

constexpr int kCoinsPerLevel = 100;
/// The price of the two first upgrades together.
constexpr int kTutorialCoins = 200;
/// From the last blow to whatever follows it.
constexpr float kEndingSeconds = 3;

int SlapNumber() {
    return GameConstants::GetStatLevel(integerPref::SlapNumber);
}

void Fill(const CanvasManager::Corner& corner, const CharacterInfo& character) {
    ShowPortrait(*corner.portrait, character, 256);
    corner.name->text = character.characterName;
}

}  // namespace

void CanvasManager::Start() {
    Prefs::SetInt(kTutorialPlayedKey, 2);
    if (TutorialGirlImage && SlapNumber() == 1 && Prefs::GetInt("SlapTutShown") == 0) {
        // Stored before the lesson opens, so a later Start skips it even if the slap number is
        // still 1.
        Prefs::SetInt("SlapTutShown", 1);
        TutorialGirlImage->SetActive(true);
        TutorialGirlImage->Get<SlapMode_Tutorial>()->MakeUpCoins(kTutorialCoins);
    }
    // Reading the flag also clears it, so one loss brings the hint once.
    if (std::exchange(GameConstants::SlaplOSE, false)) StartCoroutine(BlinkFingers());
    playerCorner.bar->Reset(static_cast<float>(Values::PlayerHealth));
    enemyCorner.bar->Reset(static_cast<float>(Values::EnemyHealth));
    LevelNo->text = "Level " + std::to_string(Values::Level);
    ShowUpgrades();
}

void CanvasManager::Introduce(const CharacterInfo& player, const CharacterInfo& opponent) {
    Fill(playerCorner, player);
    Fill(enemyCorner, opponent);
}

void CanvasManager::Update() {
    playerCorner.bar->Chase(static_cast<float>(Values::PlayerHealth), Time::DeltaTime());
    enemyCorner.bar->Chase(static_cast<float>(Values::EnemyHealth), Time::DeltaTime());
}

Routine CanvasManager::BlinkFingers() {
    constexpr float kBlinkSeconds = 0.9f;
    constexpr float kHintSeconds = 4;
    bool onHealth = true;
    // The waits are 0.9 four times and then 0.4, which fills the 4 seconds: health, power, health,
    // power, health.
    for (float left = kHintSeconds; left > 0; left -= kBlinkSeconds, onHealth = !onHealth) {
        HealthIncButton->finger->SetActive(onHealth);
        PowerIncButton->finger->SetActive(!onHealth);
        const float wait = std::min(left, kBlinkSeconds);
        co_await Seconds(wait);
    }
    HealthIncButton->finger->SetActive(false);
    PowerIncButton->finger->SetActive(false);
}

void CanvasManager::HideButtons() {
    // The first call hides the buttons and sets OneTime; later calls leave buttonParent alone.
    if (std::exchange(OneTime, true)) return;
    buttonParent->SetActive(false);
}

void CanvasManager::ShowRewardButtons() {
    if (GameConstants::isVideoBuild) return;
    // The extra slap is the last of the bout, so health would be a video for nothing.
    maxHealthBtn->SetActive(!Values::OneSlap);
    doublePowerbtn->SetActive(true);
}

void CanvasManager::HideRewardButtons() {
    maxHealthBtn->SetActive(false);
    doublePowerbtn->SetActive(false);
}

void CanvasManager::SlapsLeft() {
    // With three icons, a TurnLeft of 2 dims the last and 0 the first. The starting value of 3
    // lies past the row and dims nothing.
    if (Values::TurnLeft < 0 || Values::TurnLeft >= std::ssize(SlapIcons)) return;
    SlapIcons[Values::TurnLeft]->color = WithAlpha(kBlack, 0.4f);
}

void CanvasManager::ReduceEnemyHealth() {
    // Stops at zero, which the equality test below relies on: 20 health hit by 35 leaves 0, not
    // -15.
    Values::EnemyHealth = std::max(0, Values::EnemyHealth - Values::Power);
    if (Values::EnemyHealth == 0) {
        Pay(Values::Level * kCoinsPerLevel, CompleteCoinText, CompleteRewardText);
        Invoke(&CanvasManager::FinishWin, kEndingSeconds);
    }
    ShowFireHand(false);
    // A bonus level has a prop instead of an enemy; null makes ShowHit skip the spark and still
    // show the number.
    ShowHit(enemyCorner, Values::isBonus ? nullptr : gamecontroller->enemy.Get());
}

void CanvasManager::ReducePlayerHealth() {
    Values::PlayerHealth = std::max(0, Values::PlayerHealth - Values::Power);
    if (Values::PlayerHealth == 0) Lose();
    ShowHit(playerCorner, gamecontroller->player.Get());
}

void CanvasManager::ShowHit(const Corner& corner, const Slapper* victim) {
    if (victim) effects::PlayAt(effects::HitSpark(), victim->HeadPosition() + Vec3{0, 1.6f, 0.5f}, 0.38f);
    corner.damage->text = "-" + std::to_string(Values::Power);
    corner.damage->Owner().SetActive(true).Get<Animation>()->Play();
}

void CanvasManager::Pay(int reward, Ref<Text> balanceText, Ref<Text> rewardText) {
    // The bout is decided: a restart from the pause screen would keep the coins and undo the result.
    pauseButton->SetActive(false);
    // Read before the reward is added, so the panel shows the old balance with the reward beside
    // it. Either text may be null.
    Values::Coins = GameConstants::GetIntPref(integerPref::Coins);
    if (balanceText) balanceText->text = std::to_string(Values::Coins);
    if (rewardText) rewardText->text = "+" + std::to_string(reward);
    GameConstants::AddToIntPref(integerPref::Coins, reward);
}

void CanvasManager::FinishWin() {
    // With the panel, the method ends here and raises neither the stored level nor the slap
    // number.
    if (CompletePanel) {
        CompletePanel->SetActive(true);
        return;
    }
    Prefs::SetInt("Level", Values::Level + 1);
    GameConstants::PointAtActivity = false;
    Bout::Of(*this).EndInWinScreen();
    const std::string number = std::to_string(SlapNumber());
    // The key carries the number of the bout just won, so the event and the step to the next
    // number happen once for each number.
    if (Prefs::GetInt("SlapWin" + number) != 0) return;
    Prefs::SetInt("SlapWin" + number, 1);
    GameAnalyticsManager::LogEvent("SlapMode_Level_Win_" + number);
    GameConstants::AddToIntPref(integerPref::SlapNumber, 1);
}

void CanvasManager::Lose() {
    // Half a win's pay: level 3 gives 150 where a win gives 300.
    Pay(Values::Level * kCoinsPerLevel / 2, FailCoinText, FailRewardText);
    Invoke([this] { ShowFailPanel(!Values::isBonus); }, kEndingSeconds);
}

void CanvasManager::LosePanel() {
    ShowFailPanel(false);
}

void CanvasManager::ShowFailPanel(bool offerExtraSlap) {
    Values::OneSlap = false;
    FailPanel->SetActive(true);
    // Either the offer and its refusal are shown or the restart button, never both.
    onebutton->SetActive(offerExtraSlap);
    nothanksbutton->SetActive(offerExtraSlap);
    Restartbutton->SetActive(!offerExtraSlap);
}

void CanvasManager::FailNoThanks() {
    if (!IsActiveAndEnabled()) return;
    GameConstants::PointAtActivity = true;
    Bout::Of(*this).EndInLoseScreen();
    GameAnalyticsManager::LogEvent("SlapMode_Level_Lose_" + std::to_string(SlapNumber()));
    GameConstants::SlaplOSE = true;
}

void CanvasManager::SettingsOnAnimations() {
    if (!SettingPanel) return;
    SettingPanel->SetActive(true).SetLocalPosition({-1200, 0, 0});
    // A closing slide still running would pull the panel away again and then hide it.
    Tween::KillAll(*SettingPanel);
    Tween::LocalMoveAxis(*SettingPanel, 0, 0, 0.4f);
}

void CanvasManager::SettingsAnimations() {
    if (!SettingPanel) return;
    Tween::KillAll(*SettingPanel);
    // The panel is switched off only once the slide is over, or its exit would not be seen.
    Tween::LocalMoveAxis(*SettingPanel, 0, -1200, 0.25f).OnComplete([panel = SettingPanel] {
        panel->SetActive(false);
    });
}

}  // namespace brawn
