// The left avenue is a running track and the right one a promenade, so a glance tells which side this is.

#include "art/kit/props/ground.h"
#include "art/kit/props/nature.h"
#include "art/kit/props/street.h"
#include "art/town/districts.h"

namespace brawn::art {
namespace {

using namespace town;

constexpr float kHalfAvenue = kAvenueWidth / 2;
constexpr float kAvenueStart = kMin.x + 2;
constexpr Color kTrack = Rgb(0xF2795C);

/// The middles of the gaps between the plots of the middle row.
constexpr float kCrossings[]{41.5f, 68.5f, 95, 121, 154};
constexpr float kCrossingWidth = 5.6f;

// Built about z = 0 with x already in world units, and moved to its avenue only at the end. Tiles,
// lane lines and painted marks take layers 1, 2 and 3.
Shape RunningTrack() {
    constexpr int kLanes = 3;
    const float length = kFarmGate.center.x - kAvenueStart, lane = (kAvenueWidth - 0.6f) / kLanes;
    // Three lanes need four lines. The lanes share the width less 0.6, so the outer lines are
    // centred 0.3 in from the edges.
    Shape track = Checker({length, kAvenueWidth}, 22, kLanes, {kTrack, Lighter(kTrack, 0.07f)}).Up(kLayer) +
                  Rect({length, 0.26f}, kPanel).Repeated(kLanes + 1, {0, 0, lane}).Up(2 * kLayer);
    track = track.At(kAvenueStart + length / 2, 0, 0);

    // Marks are drawn with +z ahead and turned to point along the track. Their x is a world
    // position, so they have to be added after the shift above, or they would be moved by it too.
    const auto paint = [](const Shape& mark, float x, float z) {
        return mark.Turned(kToCamera).At(x, 3 * kLayer, z);
    };
    const Shape line = Checker({kAvenueWidth - 0.9f, 2}, 9, 2, {kPanel, kInk});
    const Shape chevron = Decal({{0, 1}, {1, 0}, {1, -0.8f}, {0, 0.2f}, {-1, -0.8f}, {-1, 0}}, kCoin);
    track += paint(line, 2, 0) + paint(line, 148, 0);
    for (int i = 0; i < kLanes; ++i)
        track += paint(Lettering(std::to_string(i + 1), 2.2f, kPanel).Flat(), -2, (1 - i) * lane);
    // Numbers come every 18.5 units after the line at 2: "10" at 20.5, "70" at 131.5. The chevrons
    // lie 9 before each number, odd ones in the +z lane and even ones in the -z lane.
    for (int i = 1; i <= 7; ++i) {
        track += paint(Lettering(std::to_string(10 * i), 1.5f, kPanel).Flat(), 2 + 18.5f * i, 0) +
                 paint(chevron.Repeated(2, {0, 0, 1.5f}), 18.5f * i - 7, i % 2 ? lane : -lane);
    }
    return track.At(0, 0, kLeftAvenueZ);
}

Shape Promenade() {
    const float length = kDance.center.x - kDance.size.x / 2 - kAvenueStart;
    // The number of squares is rounded down, so they stretch slightly to fill the length: 149
    // would give 74 squares of about 2.01.
    const Shape edging = Checker({length, 0.9f}, int(length / 2), 1, {kTeal, kPanel});
    Shape walk = Paving({length, kAvenueWidth - 1.8f}, kPath, 2.7f) +
                 edging.At(0, 3 * kLayer, kHalfAvenue - 0.45f).MirroredZ();
    walk = walk.At(kAvenueStart + length / 2, 0, 0);
    // The medallions run from x = -4 to 162.5 whatever the length is, so moving the dance plot
    // calls for a new count.
    for (int i = 0; i < 10; ++i) {
        const Color color = Cycle(std::array{kPlayer, kBlossom, kOrange, kVideo}, i);
        walk += (Disc(2.5f, kPanel, 16).Up(4 * kLayer) + Disc(2.15f, color, 16).Up(5 * kLayer) +
                 Decal(Star(1.7f, 0.8f), kPanel).Turned(kToCamera).Up(6 * kLayer))
                    .At(18.5f * i - 4, 0, 0);
    }
    return walk.At(0, 0, kRightAvenueZ);
}

void AddCrossings(Scenery& scenery) {
    // The crossings span only the strip between the avenues, less 0.15 at each end.
    const float from = kRightAvenueZ + kHalfAvenue, to = kLeftAvenueZ - kHalfAvenue;
    for (float x : kCrossings)
        scenery += Paving({kCrossingWidth, to - from - 0.3f}, kSand, 2.8f).At(x, 0, (from + to) / 2);
}

// Lamps keep to the corners of plots, out of the way of anybody who is heading for a mat.
void AddLamps(TallProps& tall, Landmarks& landmarks) {
    struct Pair {
        float x, z;
        Color color;
    };
    constexpr Pair kPairs[]{{44.6f, kRightAvenueZ, kVideo}, {98.2f, kRightAvenueZ, kVideo},
                            {148, kRightAvenueZ, kVideo},   {38, kLeftAvenueZ, kNavy},
                            {85, kLeftAvenueZ, kNavy},      {146, kLeftAvenueZ, kNavy}};
    // Posts stand 0.7 outside the paving, and the bunting uses the same reach, so its ends meet
    // the lamps at hook height.
    constexpr float kReach = kHalfAvenue + 0.7f;
    for (const auto& [x, z, color] : kPairs) {
        for (float side : {-kReach, kReach}) tall += StreetLamp(color).At(x, 0, z + side);
        landmarks.push_back({kOverheadNode, Bunting({0, 0, -kReach}, {0, 0, kReach}), {x, kLampHook, z}});
    }
}

// Flowers along the kerbs are low, and can be walked through.
void AddVerges(Scenery& scenery) {
    for (int i = 0; i < 40; ++i) {
        const float x = 19 + 3.4f * i;
        // A crossing is 2.8 wide on either side of its middle, so 4 leaves 1.2 for the plant's own
        // spread. For the gap at 41.5, the plants at 39.4 and 42.8 are dropped and those at 36 and
        // 46.2 stay.
        if (std::ranges::any_of(kCrossings, [&](float gap) { return std::abs(x - gap) < 4; })) continue;
        int side = 0;
        for (float z : {28.4f, 39.6f, 61.4f, 72.6f}) {
            // Grass and flowers alternate both along a row and across the four rows: at i = 0 the
            // seeds 0 to 3 give flowers, grass, flowers, grass.
            const int seed = i + side++;
            scenery += (seed % 2 ? GrassTuft(seed) : FlowerPatch(seed / 2, 0.5f, 1)).At(x, 0, z);
        }
    }
}

}  // namespace

void AddStreets(Scenery& scenery, TallProps& tall, Landmarks& landmarks) {
    // Adding 20 to the size puts 10 of lawn beyond the bounds on every side, as the centre doesn't
    // change.
    const Vec2 size = kMax - kMin + 20.0f, center = (kMin + kMax) / 2.0f;
    scenery += (Lawn(size) + Surroundings(size, 600)).At(center.x, 0, center.y);
    scenery += RunningTrack() + Promenade();
    AddCrossings(scenery);
    AddLamps(tall, landmarks);
    AddVerges(scenery);
}

}  // namespace brawn::art
