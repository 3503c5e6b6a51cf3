#pragma once

// Where bodies meet their gear, in a character's own units. The clips, the props and the sockets share these.

#include "engine/core/math.h"

namespace brawn::gym_fit {

/// The middle of a back squat's bar, as if the body stood upright.
inline constexpr Vec3 kSquatBar{0, 1.43f, -0.14f};
/// From the middle of the bar to either hand.
inline constexpr float kSquatGrip = 0.56f;
inline constexpr float kBenchGrip = 0.5f;

/// The hips on the bench, and the degrees by which its back is raised.
inline constexpr Vec3 kBenchHips{0, 0.5f, 0.2f};
inline constexpr float kBenchIncline = 24;

/// The top of the log that the feet rest on in a farm push-up.
inline constexpr Vec3 kFootrest{0, 0.36f, -0.76f};

/// How far above her origin a fan on the squat bar sits.
inline constexpr float kFanSeat = 0.6f;

}  // namespace brawn::gym_fit
