/*
 * Answers questions about the gym stations by mapping each `Station` value to whatever controller
 * is registered as its class's `instance` at that moment. Presence and use are looked up afresh on
 * each call; only the last station stepped onto is remembered.
 */
#include "sandbox/stations/stations.h"

#include "engine/core/per_run.h"
#include "sandbox/stations/station_controllers.h"

namespace brawn {
namespace {

std::optional<Station>& lastTrained = PerRun<std::optional<Station>>();

Ref<GymStation> InstanceOf(Station station) {
    switch (station) {
        case Station::Punching: return PunchingController::instance;
        case Station::Squats: return SquatsController::instance;
        case Station::Dumbell: return DumbellController::instance;
        case Station::PushUp: return PushUpController::instance;
        case Station::PushUpFarm: return PushUpControllerFarm::instance;
        case Station::Bench: return BenchPressController::instance;
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return nullptr;
}

}  // namespace

GameObject* FindStation(Station station) {
    const Ref<GymStation> instance = InstanceOf(station);
    return instance ? &instance->Owner() : nullptr;
}

bool IsInUse(Station station) {
    const Ref<GymStation> instance = InstanceOf(station);
    return instance && instance->isUsed;
}

std::optional<Station> StationInUse() {
    for (const Station station : kStations) {
        if (IsInUse(station)) return station;
    }
    return std::nullopt;
}

std::optional<Station> LastTrainedAt() {
    return lastTrained;
}

void NoteTrainingAt(const GameObject& station) {
    for (const Station each : kStations) {
        // Compares addresses. An absent station gives null, which matches no real object, so an
        // object that is not a station leaves the remembered one as it was.
        if (FindStation(each) == &station) lastTrained = each;
    }
}

}  // namespace brawn
