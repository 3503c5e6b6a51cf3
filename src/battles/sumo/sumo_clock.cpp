/*
 * Starts the BoutClock beside it when the current SumoFight asks, and passes stop and reset calls
 * on to it.
 */
#include "battles/sumo/sumo_clock.h"

#include "battles/sumo/sumo_fight.h"

namespace brawn::sumo {

void Clock::Start() {
    Destroy(std::exchange(Instance, *this));
}

void Clock::FixedUpdate() {
    const Ref<SumoFight> bout = SumoFight::Instance;
    // Taking the flag clears it, so one request starts the clock once.
    if (bout && std::exchange(bout->triggerClock, false)) Owner().Get<BoutClock>()->Run(bout->timeLeft);
}

void Clock::StopAllTweens() {
    Owner().Get<BoutClock>()->StopAllTweens();
}

void Clock::ResetClock() {
    Owner().Get<BoutClock>()->ResetClock();
}

BoutClock& AddClock(GameObject& parent, const kit::Place& place) {
    BoutClock& clock = AddBoutClock(parent, place);
    clock.Owner().Add<Clock>();
    return clock;
}

}  // namespace brawn::sumo
