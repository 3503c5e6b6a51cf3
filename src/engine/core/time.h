#pragma once

#include <cstdint>

/// Game time. It moves only in ticks, so "real" here means "not scaled"; the calendar is in clock.h.
namespace brawn::Time {

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kTick = 1.0f / kTicksPerSecond;

/// The length of this tick under the time scale: both the frame time and the physics step.
float DeltaTime();
/// Scaled seconds since boot.
double Now();
/// Unscaled seconds since boot.
double RealNow();
/// Ticks since boot.
std::int64_t Frame();

float Scale();
/// Takes effect from the next tick. At 0 frames still run, with a delta of 0; physics steps do not.
void SetScale(float scale);

/// For the engine: begins the next tick.
void Advance();

}  // namespace brawn::Time
