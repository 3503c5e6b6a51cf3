/*
 * Covers the screen while the next activity is prepared, and chooses that activity. OnShow takes
 * one of three ways: back to the main menu, into a fight started through the Vexa hub, or into a
 * bout made from a template. Each waits for the configured preloading time first. A bout lifts the
 * cover itself, one frame after it has been created.
 */
#include "battles/loading/default_loading_battle_screen.h"

#include "engine/core/log.h"
#include "framework/config/global_info.h"
#include "framework/gym/gym_modes.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "services/ads/ads.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

// Works on a copy, so the announced health and damage replace the configured ones for this match
// without altering the shared roster.
CharacterInfo AsAnnounced(const GameConstants::Combatant& combatant) {
    CharacterInfo character = Vexa::config.characters.at(combatant.index);
    character.lifePoints = combatant.health;
    character.baseDamage = combatant.damage;
    return character;
}

void SetNetworkPlayers() {
    Log::Info("{} {}", GameConstants::player.index, GameConstants::opponent.index);
    Vexa::SetPlayer1(AsAnnounced(GameConstants::player));
    Vexa::SetPlayer2(AsAnnounced(GameConstants::opponent));
    GameAnalyticsManager::MultiplayerAnalytics(MultiplayerStates::Multiplayer_Started);
}

/// As the analytics spell it.
const char* ModeName() {
    switch (Vexa::gamePlay) {
        case GamePlay::SlapMode: return "SlapMode";
        case GamePlay::SumoMode: return "SumoMode";
        case GamePlay::ArmWrestleMode: return "Armwrestle";
        case GamePlay::TwerkMode: return "Twerkmode";
        default: return "FightMode";
    }
}

bool IsPunchingBagChosen() {
    const std::vector<GymModeInfo>& modes = Vexa::config.gymModes;
    // The highest valid index, so four modes give the range 0 to 3.
    const int last = static_cast<int>(modes.size()) - 1;
    return modes.at(GameConstants::GetIndex(NameOf(integerPref::Current_Gym_Mode), 0, last)).isPunchingBag;
}

}  // namespace

void DefaultLoadingBattleScreen::OnShow() {
    using Self = DefaultLoadingBattleScreen;
    LoadingBattleScreen::OnShow();
    Vexa::HideHeader();
    // Both fighters are set before any fight is queued below.
    if (Vexa::gameMode == GameMode::NetworkGame) SetNetworkPlayers();
    Ads::ShowBanner();
    sounds.Play();

    const auto afterLoading = [this](void (Self::*step)()) {
        Invoke(step, static_cast<float>(Vexa::config.preloadingTime));
    };
    // Reads the flag and clears it in one step, so the next loading goes on to the ordinary
    // choice. This return and the one below also skip the level-start analytics, as no level
    // begins.
    if (std::exchange(GameConstants::FirstGameOn, false)) {
        Log::Info("FirstGameOn");
        return afterLoading(&Self::HideLoadingScreen);
    }
    if (Vexa::gamePlay == GamePlay::MainMenu && !IsPunchingBagChosen()) {
        Log::Info("reaching else in loading ");
        return afterLoading(&Self::HideLoadingScreen);
    }
    switch (Vexa::gamePlay) {
        // The main menu gets this far only with the punching bag chosen, since the other gym modes
        // have returned above. The bag is run as a fight.
        case GamePlay::MainMenu:
        case GamePlay::VersusMode: QueueFight(); break;
        case GamePlay::SlapMode: afterLoading(&Self::StartSlapMode); break;
        case GamePlay::SumoMode: afterLoading(&Self::StartSumoMode); break;
        case GamePlay::ArmWrestleMode: afterLoading(&Self::StartArmWrestleMode); break;
        case GamePlay::TwerkMode: afterLoading(&Self::StartTwerkMode); break;
    }
    GameAnalyticsManager::LogLevelStarted(ModeName(), GameConstants::currentLevel);
    GameAnalyticsManager::LevelStats(GameConstants::currentLevel, LevelStates::Started);
}

void DefaultLoadingBattleScreen::OnHide() {
    LoadingBattleScreen::OnHide();
    if (Vexa::gamePlay == GamePlay::MainMenu) Vexa::ShowHeader();
    if (Vexa::gymModes) Vexa::gymModes->Owner().SetActive(true);
}

void DefaultLoadingBattleScreen::QueueFight() {
    // The hub runs this later and the screen may be gone by then, so the reference is tested
    // before use.
    const auto start = [self = Ref<DefaultLoadingBattleScreen>{*this}] {
        if (self) self->StartBattle();
    };
    // Both delays count from now and are not chained. The preload comes before the start only
    // while delayBeforePreload is shorter than the preloading time.
    Vexa::DelayLocalAction(Vexa::PreloadBattle, Fix64{delayBeforePreload});
    Vexa::DelayLocalAction(start, Vexa::config.preloadingTime);
}

void DefaultLoadingBattleScreen::StartSlapMode() {
    StartBout(bouts.slapMode);
}

void DefaultLoadingBattleScreen::StartSumoMode() {
    StartBout(bouts.sumoMode);
}

void DefaultLoadingBattleScreen::StartArmWrestleMode() {
    StartBout(bouts.ArmWrestle);
}

void DefaultLoadingBattleScreen::StartTwerkMode() {
    StartBout(bouts.TwerkMode);
}

void DefaultLoadingBattleScreen::StartBout(const Template& bout) {
    // With no template the error is logged and nothing is started, including the coroutine that
    // lifts the cover.
    if (!bout) return Log::Error("There is no template for {}", NameOf(Vexa::gamePlay));
    Instantiate(bout);
    WarmBehindCover();
    StartCoroutine(HideOnceStarted());
}

Routine DefaultLoadingBattleScreen::HideOnceStarted() {
    // A bout builds its stage and its fighters in its first frame; until then this screen stays in front, so
    // that nobody sees a bare floor with empty bars. Its picture stays until they have been drawn, so that
    // nobody sees the stall of their first drawing either.
    co_await NextFrame();
    HideUnderCover();
}

void DefaultLoadingBattleScreen::HideLoadingScreen() {
    Log::Info("reaching loading hide function");
    // The main menu is shown before this screen is hidden, so there is something behind the cover
    // when it goes.
    Vexa::ShowScreen(Vexa::GetMainMenuScreen());
    Vexa::HideScreen(*this);
}

}  // namespace brawn
