#pragma once

// What the twerk duel's clips and its set agree on. The two stand back to back along x.

namespace brawn::twerk {

/// From the middle of the floor to either dancer, in world units.
inline constexpr float kHalfGap = 1.75f;
inline constexpr const char* kClipFile = "models/clips/twerk.glb";

}  // namespace brawn::twerk
