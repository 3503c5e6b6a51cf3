/*
 * Battles that open by way of a video, and the locks that keep two of them shut. A zone offers its
 * battle in OnBeginFill, asks for an ad in OnFilled, and hands over with it the
 * PluginCallbackManager callback that names the member to run as payment. That member, StartBattle
 * or UnlockSumomode, is what starts the battle, so filling a zone starts nothing by itself. The
 * lock is a pref kept under the zone's Name.
 */
#include "battles/entry/battle_zones.h"
#include "engine/core/log.h"
#include "framework/match/match_setup.h"
#include "framework/profile/first_launch.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/rewards/plugin_callback_manager.h"

namespace brawn {
namespace {

constexpr float kSumoFillSeconds = 2;
constexpr float kFillSeconds = 2.5f;
constexpr const char* kUnlockKey = "UnlockingZone";

/// The guide arrow stands down for one who has found a battle.
bool OfferWithoutArrow(GamePlay battle) {
    // A refused offer leaves the arrow as it was.
    if (!OfferBattle(battle)) return false;
    GameConstants::ArrowOn = false;
    return true;
}

}  // namespace

void PluginCallbackManager::ArmWrestle() {
    Pay(&ArmWrestleController::StartBattle, "RA_ArmWrestle");
}

void PluginCallbackManager::UnlockSumomode() {
    Pay(&AdZone::UnlockSumomode, "RA_SumoUnlock");
}

void PluginCallbackManager::PlayTwerk() {
    Pay(&TwerkController::StartBattle, "RA_Twerk_Start");
}

ArmWrestleController::ArmWrestleController() : FillZone(kFillSeconds) {}

void ArmWrestleController::Awake() {
    // Registered before the object may be switched off, so that the instance is set on a first
    // launch too.
    RegisterZone(instance, *this);
    if (IsFirstLaunch()) Owner().SetActive(false);
}

bool ArmWrestleController::OnBeginFill() {
    return OfferWithoutArrow(GamePlay::ArmWrestleMode);
}

void ArmWrestleController::OnFilled() {
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::ArmWrestle, this);
}

void ArmWrestleController::StartBattle() {
    const int level = GameConstants::GetStatLevel(integerPref::ArmWreslteNumber);
    GameAnalyticsManager::LogEvent("ArmWrestleMode_Level_Started_" + std::to_string(level));
    Log::Info("ArmWrestleStart:{}", level);
    // The last series may have been given up from the pause screen with its revive spent.
    GameConstants::HasArmWrestleRevived = false;
    Match::StartArmWrestle();
    GameConstants::ArrowOn = false;
}

void LockedZone::Start() {
    const bool unlocked = IsUnlocked();
    // The objects show when the zone is unlocked and the zone shows when it is not. On a first
    // launch with the zone still locked, both are hidden.
    for (const Ref<GameObject>& object : InactiveObjects) object->SetActive(unlocked);
    if (unlocked || IsFirstLaunch()) Owner().SetActive(false);
}

bool LockedZone::IsUnlocked() const {
    // A zone named "Sumo" would use the key "UnlockingZoneSumo". Zones that share a Name share a
    // lock, and a renamed zone is locked again. Any value but 1 counts as locked.
    return GameConstants::GetPref(kUnlockKey + Name) == 1;
}

// Leaves the scene as Start does when it finds the pref at 1. Running it again changes nothing.
void LockedZone::Unlock() {
    GameConstants::SetPref(kUnlockKey + Name, 1);
    for (const Ref<GameObject>& object : InactiveObjects) object->SetActive(true);
    Owner().SetActive(false);
}

AdZone::AdZone() : LockedZone(kSumoFillSeconds) {}

bool AdZone::OnBeginFill() {
    return OfferBattle(GamePlay::SumoMode);
}

void AdZone::OnFilled() {
    SetFill(1);
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::UnlockSumomode, this);
}

void AdZone::UnlockSumomode() {
    Unlock();
    Match::StartSumo();
    GameConstants::ArrowOn = false;
}

TwerkController::TwerkController() : LockedZone(kFillSeconds) {}

void TwerkController::Awake() {
    RegisterZone(instance, *this);
    if (Statue) Statue->isTrigger = IsUnlocked();
}

bool TwerkController::OnBeginFill() {
    return OfferWithoutArrow(GamePlay::TwerkMode);
}

void TwerkController::OnFilled() {
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::PlayTwerk, this);
}

void TwerkController::StartBattle() {
    // Needed only the first time, but harmless to repeat.
    Unlock();
    StartTwerkDuel();
}

}  // namespace brawn
