#pragma once

// How everybody else asks about the gym stations. One that is absent is not in use.

#include <optional>

namespace brawn {

class GameObject;

enum class Station { Punching, Squats, Dumbell, PushUp, PushUpFarm, Bench };

/// In the order in which they are asked.
inline constexpr Station kStations[]{Station::Punching, Station::Squats,     Station::Dumbell,
                                     Station::PushUp,   Station::PushUpFarm, Station::Bench};

/// The station's object; null if this world has none, or keeps it from a new player.
GameObject* FindStation(Station station);
/// From the moment the player steps on its mat until the walk out has ended.
bool IsInUse(Station station);
/// The first that is in use.
std::optional<Station> StationInUse();
inline bool IsAnyStationInUse() {
    return StationInUse().has_value();
}

/// The station that the player last stepped onto in this run; none before the first. It outlives the town.
std::optional<Station> LastTrainedAt();
/// As the player steps onto one of the stations.
void NoteTrainingAt(const GameObject& station);

}  // namespace brawn
