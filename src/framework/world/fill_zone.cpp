/*
 * Times how long the player has stood on the spot with one coroutine, and draws that as the ring
 * of the `ActivitySpot` that must share this object.
 */
#include "framework/world/fill_zone.h"

#include "engine/core/time.h"
#include "framework/world/activity_spot.h"

namespace brawn {

void FillZone::SetFill(float amount) {
    Owner().Get<ActivitySpot>()->SetFill(amount);
}

void FillZone::OnPlayerEnter(GameObject& /*player*/) {
    filling_.Stop();
    if (OnBeginFill()) filling_ = StartCoroutine(Increase());
}

void FillZone::OnPlayerExit(GameObject& /*player*/) {
    filling_.Stop();
    SetFill(0);
}

Routine FillZone::Increase() {
    for (float spent = 0; spent < seconds_; spent += Time::DeltaTime()) {
        SetFill(spent / seconds_);
        co_await NextFrame();
    }
    // Emptied first, so `OnFilled` may set the ring itself.
    SetFill(0);
    OnFilled();
}

}  // namespace brawn
