/*
 * Counts ticks both plainly and weighted by the time scale, and derives the two clocks by dividing
 * by the tick rate.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace brawn::Time {
namespace {

struct State {
    std::int64_t frame = 0;
    // A sum of scales, not seconds: 60 ticks at scale 0.5 add up to 30, which `Now` reports as
    // 0.5.
    double scaledTicks = 0;
    float scale = 1;
    float delta = kTick;
};
State& state = PerRun<State>();

}  // namespace

float DeltaTime() {
    return state.delta;
}

double Now() {
    return state.scaledTicks / kTicksPerSecond;
}

double RealNow() {
    return static_cast<double>(state.frame) / kTicksPerSecond;
}

std::int64_t Frame() {
    return state.frame;
}

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    state.scale = std::max(scale, 0.0f);
}

void Advance() {
    ++state.frame;
    state.scaledTicks += state.scale;
    state.delta = kTick * state.scale;
}

}  // namespace brawn::Time
