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

/// The bench's yard is walled, and its gate stands open.
inline constexpr Plot kBenchPatch{{132, 92}, {36, 36}};
inline constexpr Plot kBenchGate{{131.48f, 74}, {12, 1}};
/// The farm is fenced off until its pad is paid. Its gate is the gap that the barrier closes, and the pad
/// lies just outside.
inline constexpr Plot kFarmPatch{{185, 80}, {50, 60}};
inline constexpr Plot kFarmGate{{160, 67}, {1, 12}};
inline constexpr Plot kFarmPushUps{{180.2f, 69.2f}, {20, 20}};

/// Where something stands and the way it faces. Its y is the height over the ground; yaw 90 looks along +x.
struct Stand {
    Vec3 position;
    float yaw = 0;
};

/// A point of a plot, as the camera sees it from the plot's centre.
constexpr Vec3 Within(const Plot& plot, float ahead, float left = 0, float up = 0) {
    return {plot.center.x + ahead, up, plot.center.y + left};
}

// The centrepieces.
inline constexpr float kRingFloorHeight = 1.8f;
inline constexpr Vec3 kRingCenter = Within(kFightRing, 4, -4, kRingFloorHeight);
inline constexpr Vec3 kSlapTable = Within(kSlap, 3);
inline constexpr Vec3 kTwerkFloor = Within(kTwerk, 3);
inline constexpr Vec3 kTwerkStatue = Within(kTwerk, 7.5f);
inline constexpr Vec3 kHangingBag = Within(kPunchingBag, 3.5f, 0, 9.2f);
/// A crate with a music box on it, by the end of the bag's back wall.
inline constexpr Vec3 kBagCrate = Within(kPunchingBag, 4.6f, -7.8f);
inline constexpr Vec3 kTreasureChest = Within(kChest, 3.5f, 0, 0.6f);
inline constexpr Vec3 kHammerTower = Within(kHammer, 6);
/// The puck climbs from 0.38 to 1.87 of this.
inline constexpr float kHammerTowerScale = 5.5f;
inline constexpr Vec3 kDanceStage = Within(kDance, 5, 0, 1.2f);
inline constexpr Stand kPortalArch{Within(kPortal, 2, 5.5f), 55};

// The townspeople.
/// The terrace is clear for 4 units round each.
inline constexpr Stand kWomen[]{
    {Within(kDates, -10, 3), -70}, {Within(kDates, -1, 4), -90}, {Within(kDates, 8, 3), -60}};

// The pads: one outside the farm's gate, and one where the hammer's and the dance's mat will appear.
inline constexpr Vec3 kFarmGatePad = Within(kFarmGate, -4.5f);
inline constexpr Vec3 kHammerPad = Within(kHammer, -2);
inline constexpr Vec3 kDancePad = Within(kDance, -7);

/// Names of the nodes in the town's model that would hide the player: what stands, and what hangs.
inline constexpr const char* kTallNode = "Tall";
inline constexpr const char* kOverheadNode = "Overhead";
/// The name of the cheaper form that each chunk of the model has as a child.
inline constexpr const char* kDistantNode = "Distant";

}  // namespace brawn::town
