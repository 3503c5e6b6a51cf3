#include "meta/home/default_main_menu.h"

#include "battles/entry/battle_zones.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/profile/first_launch.h"
#include "framework/profile/game_constants.h"
#include "framework/profile/owed_reward.h"
#include "framework/ui_kit/style.h"
#include "meta/header/default_header_menu.h"
#include "meta/wheel/wheel_rules.h"
#include "sandbox/stations/stations.h"
#include "services/ads/ads.h"

namespace brawn {
namespace {

/// The child of a battle HUD that holds its bars and buttons.
constexpr const char* kBattleHudAssets = "sharedAssets";
/// Long enough for the arrow to have registered itself with the new screen.
constexpr float kArrowAfterLossSeconds = 0.5f;

GameMode StoredGameMode() {
    // Nothing the player does writes it, so a value from outside the list is damage: the home screen's own
    // mode is the one that leaves every fight with a way home.
    const integerPref key = integerPref::Game_Mode;
    const int stored = GameConstants::GetIntPref(key);
    if (stored >= 0 && stored <= static_cast<int>(GameMode::Challanges)) return static_cast<GameMode>(stored);
    Log::Warning("The stored {} is {}, which is out of range; using {}", NameOf(key), stored, DefaultOf(key));
    GameConstants::SetIntPref(key, DefaultOf(key));
    return static_cast<GameMode>(DefaultOf(key));
}

}  // namespace

void DefaultMainMenu::Awake() {
    DestroyOwner(std::exchange(instance, *this));
    Infinity->SetActive(!GameConstants::FirstTap);
    // Double income outlasts the screen that sold it.
    incomeTimer->SetActive(GameConstants::doubleIncome);
}

void DefaultMainMenu::OnShow() {
    MainMenuScreen::OnShow();
    Ads::ShowBanner();
    sounds.PlayWithMusicAtOnce();
    Vexa::gameMode = StoredGameMode();
    Log::Info("{}", NameOf(Vexa::gameMode));
}

void DefaultMainMenu::Start() {
    Vexa::gameMode = StoredGameMode();
    const int opponentHealth = GetPlayer2Health();
    opHealthStat->text = GameConstants::FormatCoins(opponentHealth);
    for (const Ref<Button>& button : {kitsButton, leaderboard})
        button->SetInteractable(!GameConstants::isTutorial);
    // Nothing here shows the player's own health, so there is nothing to refresh.
    updateHealthInfo = [] {};
    SetLevelBar();
    if (Vexa::header) Vexa::header->GetOrAdd<CanvasGroup>().alpha = GameConstants::isVideoBuild ? 0 : 1;
    Vexa::ActivateUiAC = [self = Ref<DefaultMainMenu>{*this}] {
        if (self) self->ActivateUi();
    };
    GreetPlayer();
}

void DefaultMainMenu::OnHide() {
    MainMenuScreen::OnHide();
    Destroy(tempRewardPanel);
    updateHealthInfo = nullptr;
}

void DefaultMainMenu::GreetPlayer() {
    const bool firstOfRun = std::exchange(GameConstants::ShowFirstPopUp, false);
    if (firstOfRun) {
        // What the last run owed when it stopped, given now and shown as given.
        const int before = GameConstants::GetIntPref(integerPref::Coins);
        WheelRules::GiveUnfinishedPrize();
        OwedReward::PayLeftOver();
        if (Vexa::headerMenu) Vexa::headerMenu->UpdateHeader();
        const int given = GameConstants::GetIntPref(integerPref::Coins) - before;
        if (given > 0)
            Vexa::ShowAlertMessage(fmt::format("+{} coins you had won", given), kit::IconSprite("coin"));
    }
    // After a lost battle the town points the way back to training at once, as the lose screen promised.
    if (std::exchange(GameConstants::PointAtActivity, false) && !firstOfRun)
        Invoke(&DefaultMainMenu::ConditionForArrow, kArrowAfterLossSeconds);
    if (GameConstants::GetIntPref(integerPref::GamePlayed) == 0) {
        GameConstants::SetIntPref(integerPref::GamePlayed, 1);
        firstLaunchRun = true;
        TutorialShow();
        kitsMenu->SetActive(false);
        if (const auto header = DefaultHeaderMenu::instance) header->settingsBtn->SetActive(false);
        return;
    }
    // The tea break thanks a player for coming back; a new player's first run is left to learn the game
    // without one cutting into his sets.
    if (!firstLaunchRun) ResetTeaBreak();
    if (!firstOfRun) return;
    GameConstants::SetPref(kTutorialPlayedKey, 2);
    SlapController::Activate();
    WelcomeBack();
}

void DefaultMainMenu::DateMenuActive() {
    DateMenu->SetActive(true);
}

void DefaultMainMenu::TutorialShow() {
    TutorialPage->SetActive(true);
}

void DefaultMainMenu::WelcomeBack() {
    Log::Info("Welcome Back called");
    WelcomeBackPage->SetActive(true);
}

void DefaultMainMenu::Deactivate_For_Cutscene() {
    UpdateButtons->SetActive(false);
    if (canvasGymMode) canvasGymMode->SetActive(false);
    ShowChrome(false);
}

void DefaultMainMenu::ActivateUi() {
    if (IsAnyStationInUse()) {
        UpdateButtons->SetActive(true);
        if (canvasGymMode) canvasGymMode->SetActive(true);
    } else {
        kitsMenu->SetActive(true);
    }
    ShowChrome(true);
}

void DefaultMainMenu::ShowChrome(bool shown) {
    for (const Ref<GameObject>& part : {LevelBar, Leaderboard, incomeOffer}) part->SetActive(shown);
    shown ? Vexa::ShowHeader() : Vexa::HideHeader();
    if (const auto header = Vexa::headerMenu)
        shown ? header->ShowIncomeMessage() : header->HideIncomeMessage();
    if (!Vexa::battleGUI) return;
    if (GameObject* assets = Vexa::battleGUI->Owner().Find(kBattleHudAssets)) assets->SetActive(shown);
}

bool DefaultMainMenu::IsBattleMenuOpen() const {
    return fightMenu->IsActive() || slapMenu->IsActive() || Sumomenu->IsActive() || TwerkMenu->IsActive();
}

void DefaultMainMenu::ConditionForArrow() {
    if (IsAnyStationInUse() || IsBattleMenuOpen()) return;
    // The arrow leads to these, so a world without them has no use for it.
    for (const Station station : {Station::Punching, Station::Squats, Station::Dumbell, Station::PushUp}) {
        if (!FindStation(station)) return;
    }
    GameConstants::FirstTap = false;
    Infinity->SetActive(true);
    GameConstants::ArrowOn = true;
    if (Arrow) Arrow->SetActive(true);
}

}  // namespace brawn
