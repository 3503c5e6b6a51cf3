/*
 * Runs the zones that lead to a battle through the home screen. Stepping on one freezes the player
 * and opens that battle's searching panel, which later calls either `StartBattle` or `Reactivate`.
 * The base class handles entering and cancelling, while each subclass supplies its battle, its
 * menu and its start.
 */
#include "battles/entry/battle_zones.h"
#include "engine/core/log.h"
#include "framework/hub/vexa.h"
#include "framework/match/match_setup.h"
#include "framework/profile/first_launch.h"
#include "framework/world/activity_spot.h"
#include "meta/home/default_main_menu.h"
#include "services/ads/ads.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

constexpr float kRestSeconds = 1;

// With mode "Fight" at level 3 the event is named "FightMode_Level_Started_3".
void ReportStart(const std::string& mode, integerPref counter) {
    const int level = GameConstants::GetStatLevel(counter);
    GameAnalyticsManager::LogEvent(mode + "Mode_Level_Started_" + std::to_string(level));
    Log::Info("{} Start:{}", mode, level);
}

}  // namespace

void MenuZone::SetOpen(bool open) {
    ActivitySpot& spot = *Owner().Get<ActivitySpot>();
    spot.SetShown(open);
    spot.trigger->SetEnabled(open);
}

void MenuZone::OnPlayerEnter(GameObject& /*player*/) {
    // Rest is tested first, so a resting zone does not even make the offer. A successful offer
    // also proves that the home menu exists, which the lines below rely on.
    if (resting_ || !OfferBattle(battle_)) return;
    GameConstants::ArrowOn = false;
    // The slap is the last of the first lessons; whoever picks another battle needs no more of them.
    if (battle_ != GamePlay::SlapMode) GameConstants::SetPref(kTutorialPlayedKey, 2);
    Vexa::FreezePlayer();
    DefaultMainMenu& home = *DefaultMainMenu::instance;
    (home.*menu_)->SetActive(true);
    home.kitsMenu->SetActive(false);
}

void MenuZone::Reactivate() {
    Vexa::ReleasePlayer();
    if (DefaultMainMenu::instance) DefaultMainMenu::instance->kitsMenu->SetActive(true);
    // The player is still standing on the zone when released. Without the rest, a step at its edge
    // could open the panel again at once.
    resting_ = true;
    Invoke(&MenuZone::EndRest, kRestSeconds);
}

// The menu is passed as a pointer to a member and looked up on entry, so no home menu need exist
// when the zone is constructed.
FightingController::FightingController() : MenuZone(GamePlay::VersusMode, &DefaultMainMenu::fightMenu) {}

void FightingController::Awake() {
    RegisterZone(instance, *this);
    SetOpen(!IsFirstLaunch());
}

void FightingController::StartBattle() {
    Ads::ShowInterstitial();
    ReportStart("Fight", integerPref::FightNumber);
    Match::StartFight();
    GameConstants::ArrowOn = false;
}

SlapController::SlapController() : MenuZone(GamePlay::SlapMode, &DefaultMainMenu::slapMenu) {}

// The stored key is what lasts: if there is no zone now, the next one reads it in `Awake` and
// opens.
void SlapController::Activate() {
    GameConstants::SetPref(kSlapActivatedKey, 1);
    if (instance) instance->SetOpen(true);
}

void SlapController::Awake() {
    RegisterZone(instance, *this);
    SetOpen(GameConstants::GetPref(kSlapActivatedKey) == 1);
}

void SlapController::StartBattle() {
    // Either sign of a beginner is enough to skip the ad: still at level 1, or the tutorial not
    // yet shown.
    const bool learning = GameConstants::GetStatLevel(integerPref::SlapNumber) == 1 ||
                          GameConstants::GetPref("SlapTutShown") == 0;
    if (!learning) Ads::ShowInterstitial();
    ReportStart("Slap", integerPref::SlapNumber);
    Match::StartSlap();
    GameConstants::ArrowOn = false;
}

SumoController::SumoController() : MenuZone(GamePlay::SumoMode, &DefaultMainMenu::Sumomenu) {}

// The bout reports its own start.
void SumoController::StartBattle() {
    Ads::ShowInterstitial();
    Match::StartSumo();
    GameConstants::ArrowOn = false;
}

TwerkZone::TwerkZone() : MenuZone(GamePlay::TwerkMode, &DefaultMainMenu::TwerkMenu) {}

void TwerkZone::StartBattle() {
    Ads::ShowInterstitial();
    StartTwerkDuel();
}

}  // namespace brawn
