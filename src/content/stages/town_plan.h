#pragma once

// Where everything in the town stands, in the world's own coordinates. The art and the stage both build from
// this. The camera looks along +x, so "ahead" is +x and +z is to the left.

#include "engine/core/math.h"

namespace brawn::town {

/// A rectangle of ground that belongs to one activity: its centre and its size, as (x, z).
struct Plot {
    Vec2 center;
    Vec2 size;
};

/// The fence.
inline constexpr Vec2 kMin{-20, 6};
inline constexpr Vec2 kMax{210, 110};

/// Two avenues run the length of the town, between its three rows of plots.
inline constexpr float kRightAvenueZ = 34;
inline constexpr float kLeftAvenueZ = 67;
inline constexpr float kAvenueWidth = 10;

// The middle row.
inline constexpr Plot kStartPlaza{{0, 48}, {22, 18}};
inline constexpr Plot kSquats{{27.9f, 50}, {20, 20}};
inline constexpr Plot kPunchingBag{{55, 50}, {20, 20}};
inline constexpr Plot kCurls{{82.02f, 51.4f}, {20, 20}};
inline constexpr Plot kFountain{{108, 50}, {20, 20}};
inline constexpr Plot kSumo{{136, 50}, {24, 22}};

// The left row.
inline constexpr Plot kPortal{{3, 84}, {18, 20}};
inline constexpr Plot kPushUps{{27.9f, 83.4f}, {20, 20}};
inline constexpr Plot kFightRing{{61, 89}, {32, 30}};
inline constexpr Plot kArmWrestle{{96, 84}, {20, 20}};
inline constexpr Plot kBench{{131.48f, 86.8f}, {20, 20}};

// The right row.
inline constexpr Plot kChest{{5, 18}, {16, 18}};
inline constexpr Plot kSlap{{31, 18}, {22, 20}};
inline constexpr Plot kPunchObject{{59, 18}, {20, 20}};
inline constexpr Plot kTwerk{{87, 18}, {22, 20}};
inline constexpr Plot kHammer{{114, 18}, {20, 20}};
/// A café terrace, where three women wait.
inline constexpr Plot kDates{{147, 18}, {34, 20}};
inline constexpr Plot kDance{{188, 28}, {28, 30}};

/// Two patches are fenced off until their pad is paid. A gate is the gap that the barrier closes, and its
/// pad lies just outside.
inline constexpr Plot kBenchPatch{{132, 92}, {36, 36}};
inline constexpr Plot kBenchGate{{131.48f, 74}, {12, 1}};
inline constexpr Plot kFarmPatch{{185, 80}, {50, 60}};
inline constexpr Plot kFarmGate{{160, 67}, {1, 12}};
inline constexpr Plot kFarmPushUps{{180.2f, 69.2f}, {20, 20}};

}  // namespace brawn::town
