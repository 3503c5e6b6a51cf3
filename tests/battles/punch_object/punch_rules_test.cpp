/*
 * Checks the two pure rules of the punching bout, damage by distance and the turn order of
 * targets, at their edges.
 */
#include "battles/punch_object/punch_rules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace brawn::punch_rules {
namespace {

TEST(PunchRules, DamageFallsInStepsAwayFromTheSweetSpot) {
    // A distance of exactly 40 already belongs to the weaker step.
    const std::pair<float, float> cases[]{{0, 40}, {39.99f, 40}, {40, 30}, {135.13f, 30}, {135.14f, 20}};
    for (const auto& [distance, damage] : cases) EXPECT_EQ(StrengthAt(distance).damage, damage) << distance;
}

TEST(PunchRules, TargetsRotateAndAStrayCounterFindsItsWayBack) {
    // Out-of-range counters hit target 3; 7 goes to 0 and -2 climbs by one.
    const std::tuple<int, int, int> cases[]{{1, 0, 2}, {2, 1, 3}, {3, 2, 0},
                                            {0, 3, 1}, {7, 3, 0}, {-2, 3, -1}};
    for (const auto& [counter, target, next] : cases) {
        EXPECT_EQ(TurnAt(counter).target, target) << counter;
        EXPECT_EQ(TurnAt(counter).next, next) << counter;
    }
}

}  // namespace
}  // namespace brawn::punch_rules
