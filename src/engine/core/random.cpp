/*
 * One stream in this process serves all these calls, so each draw changes what later callers get.
 */
#include "engine/core/random.h"

namespace brawn::Random {
namespace {

RandomStream stream;

}  // namespace

void Seed(std::uint64_t seed) {
    stream = RandomStream{seed};
}

float Value() {
    return stream.Value();
}

int Range(int min, int max) {
    return stream.Range(min, max);
}

float Range(float min, float max) {
    return stream.Range(min, max);
}

// Costs the shared stream one number, however many the fork then draws.
RandomStream Fork() {
    return RandomStream{stream.Next()};
}

}  // namespace brawn::Random
