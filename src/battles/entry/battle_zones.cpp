#include "battles/entry/battle_zones.h"

#include "framework/profile/first_launch.h"
#include "framework/world/activity_spot.h"

namespace brawn {

void BattleZone::SetOpen(bool open) {
    ActivitySpot& spot = *Owner().Get<ActivitySpot>();
    spot.SetShown(open);
    spot.trigger->SetEnabled(open);
}

void FightingController::Awake() {
    Register(instance, *this);
    SetOpen(!IsFirstLaunch());
}

void SlapController::Activate() {
    GameConstants::SetPref(kSlapActivatedKey, 1);
    if (instance) instance->SetOpen(true);
}

void SlapController::Awake() {
    Register(instance, *this);
    SetOpen(GameConstants::GetPref(kSlapActivatedKey) == 1);
}

void ArmWrestleController::Awake() {
    Register(instance, *this);
    if (IsFirstLaunch()) Owner().SetActive(false);
}

}  // namespace brawn
