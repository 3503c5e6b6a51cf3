#pragma once

// Shared by the baker of the podiums and the versus screen that stands the fighters on them.

namespace brawn {

/// Holds the nodes "PlayerPodium" and "OpponentPodium", each centred on its own origin.
inline constexpr const char* kPodiumsModel = "models/stages/podiums.glb";
/// Where the feet go.
inline constexpr float kPodiumTop = 1.2f;

}  // namespace brawn
