/*
 * Assembles street buildings from simple shapes. A building stands on y 0, centred on x, with its
 * front wall at z 0 and its depth toward +z, so details that stick out toward the street have
 * negative z. `House` and `Shop` both start from `Walls` and add doors, windows and a roof.
 * `House` takes its looks from a seed, `Shop` from a name and a color.
 */
#include "art/kit/props/buildings.h"

#include "art/kit/props/street.h"

namespace brawn::art {
namespace {

constexpr float kGroundStorey = 10;
constexpr float kUpperStorey = 7;

struct Scheme {
    Color wall, roof, trim;
};
constexpr Scheme kSchemes[]{
    {Rgb(0xFFE08A), Rgb(0xF0604D), kTeal},  {Rgb(0xA8E0FF), Rgb(0x4A66C8), kDanger},
    {Rgb(0xFFB8C6), Rgb(0x8A5CD6), kNavy},  {Rgb(0xFFF3DC), Rgb(0x1FB0A6), kOrange},
    {Rgb(0xB5F0CF), Rgb(0xFF8A47), kVideo},
};

// A flat patch of wall that stands on y 0, `out` in front of it.
Shape Panel(Vec2 size, Color color, float out) {
    return Rect(size, color).Upright().At(0, size.y / 2, -out);
}

Shape Walls(float width, float height, Color color) {
    // Built around z 0 so that the corner posts can be placed symmetrically, then moved back by
    // half the depth. The posts start on top of the 1.2 high plinth and stand 0.15 proud of the
    // walls.
    const Shape walls = Block({width, height, kBuildingDepth}, color) +
                        Block({width + 0.4f, 1.2f, kBuildingDepth + 0.4f}, kStone) +
                        Block({0.9f, height - 1.2f, 0.9f}, kWhite)
                            .At(width / 2 - 0.3f, 1.2f, kBuildingDepth / 2 - 0.3f)
                            .Corners();
    return walls.Solid().At(0, 0, kBuildingDepth / 2);
}

// Rows of tiles over a gable whose ridge runs along z.
Shape TiledRoof(float span, float length, float rise, Color wall, Color tiles) {
    constexpr int kRows = 5;
    // The extra 1.4 overhangs the eaves. A span of 16 with a rise of 6 slopes for 10, so each of
    // the five rows covers 2.28.
    const float slope = std::hypot(span / 2, rise) + 1.4f, row = slope / kRows;
    Shape side;
    for (int i = 0; i < kRows; ++i) {
        // Each row is 0.2 wider than its share, so neighbours overlap and leave no gap when
        // tilted.
        side += Block({row + 0.2f, 0.6f, length + 2}, i % 2 ? Lighter(tiles, 0.14f) : tiles)
                    .Turned(0, 0, 7)
                    .At((i + 0.5f) * row, 0, 0);
    }
    // The rows run outward from x 0, so turning them about that edge and lifting them by `rise`
    // hangs them from the ridge.
    return Roof({span, rise, length}, wall) +
           side.Turned(0, 0, -glm::degrees(std::atan2(rise, span / 2))).Up(rise).MirroredX() +
           Rod({0, rise + 0.4f, -length / 2 - 1.1f}, {0, rise + 0.4f, length / 2 + 1.1f}, 0.6f,
               Darker(tiles, 0.2f));
}

Shape DressedWindow(Color trim, bool hasShutters) {
    const Shape window = Window({3.2f, 3.8f});
    if (hasShutters) return window + Block({1, 3.8f, 0.3f}, trim).At(2.4f, 0, -0.15f).MirroredX();
    return window + Block({3.8f, 0.9f, 1.1f}, trim).At(0, -1.1f, -0.6f) +
           Dome(0.75f, kLeaf, 5).Repeated(3, {1.2f, 0, 0}).At(0, -0.2f, -0.8f) +
           Dome(0.35f, kBlossom, 4).Repeated(3, {1.2f, 0, 0}).At(0.1f, 0.25f, -1.15f);
}

Shape UpperStoreys(float width, int storeys, const Shape& window) {
    Shape shape;
    // At least one window, which also avoids dividing by zero on a narrow front. A width of 16
    // gives two, 7.5 apart.
    const int count = std::max(1, int(width / 6.5f));
    // The ground floor has its own windows, so a single storey yields an empty shape. The first
    // upper row starts at y 12, the next at 19.
    for (int storey = 1; storey < storeys; ++storey) {
        shape += window.Repeated(count, {(width - 1) / count, 0, 0})
                     .Up(kGroundStorey + (storey - 1) * kUpperStorey + 2);
    }
    return shape;
}

Shape SideWindows(float width) {
    return Window({3.2f, 3.8f}).Turned(-90).At(width / 2, 3.6f, kBuildingDepth / 2).MirroredX();
}

}  // namespace

Shape Window(Vec2 size, Color frame) {
    // Drawn for a window of size 1 by 1 and scaled to the real one.
    const Shape glint =
        Decal({{-0.4f, 0.1f}, {-0.22f, 0.1f}, {0.3f, 0.9f}, {0.12f, 0.9f}}, Lighter(kGlass, 0.6f)).Upright();
    // Glass, glint and bars lie at 0.3, 0.33 and 0.37 in front of the wall, because surfaces at
    // the same depth would flicker.
    const Shape glass = Panel(size, kGlass, 0.3f).Gradient(kGlass, Rgb(0x3F8FE8)) +
                        glint.Scaled(size.x, size.y, 1).At(0, 0, -0.33f);
    return Block({size.x + 0.7f, size.y + 0.7f, 0.5f}, frame).Up(-0.35f) + glass.Glowing() +
           Panel({0.22f, size.y}, frame, 0.37f) + Panel({size.x, 0.22f}, frame, 0.37f).Up(size.y * 0.55f) +
           Block({size.x + 1.2f, 0.35f, 1.1f}, frame).Up(-0.5f);
}

Shape Door(Color color) {
    // Frame and leaf share one outline, with the leaf 0.5 smaller at each side and at the top.
    const auto arch = [](float half, float height) {
        return Outline{{-half, 0},
                       {half, 0},
                       {half, height - 1.3f},
                       {half * 0.6f, height - 0.35f},
                       {0, height},
                       {-half * 0.6f, height - 0.35f},
                       {-half, height - 1.3f}};
    };
    return Extrude(arch(2.4f, 8.4f), 0.7f, kWhite) +
           Decal(arch(1.9f, 7.9f), color).Upright().At(0, 0, -0.38f) +
           Disc(0.9f, kGlass, 10).Upright().Glowing().At(0, 5.9f, -0.42f) +
           Panel({2.4f, 2.2f}, Darker(color, 0.18f), 0.42f).Up(1.2f) +
           Sphere(0.26f, kCoin, 5).At(1.35f, 3.9f, -0.55f) + Box({5.4f, 0.5f, 2.2f}, kSteel).At(0, 0, -0.9f);
}

Shape Awning(float width, Color color) {
    // Setting the lowest bit makes the count odd, so both outer stripes have the main color, and
    // it is never 0. A width of 14 gives 9 stripes.
    const int count = int(width / 1.6f) | 1;
    const float stripe = width / count, half = stripe / 2;
    const Shape scallop =
        Decal({{-half, 0}, {half, 0}, {half, -0.5f}, {half / 2, -0.9f}, {-half / 2, -0.9f}, {-half, -0.5f}},
              color)
            .Upright();
    // Pitched about its front edge, where the scallop hangs. At 28 degrees a 3.4 long strip rises
    // 1.6 and runs back 3, which the placement below takes off again, so its back edge meets the
    // wall at y 0.
    const Shape strip = Rect({stripe, 3.4f}, color).At(0, 0, 1.7f).Turned(-28, 0, 0) + scallop;
    Shape awning;
    for (int i = 0; i < count; ++i)
        awning += strip.Painted(i % 2 ? kWhite : color).At((i + 0.5f) * stripe - width / 2, -1.6f, -3);
    return awning.TwoSided();
}

Shape House(int seed, float width, int storeys) {
    const auto& [wall, tiles, trim] = Cycle(kSchemes, seed);
    const float height = kGroundStorey + (storeys - 1) * kUpperStorey;
    // Seed 6 has its gable to the street and flower boxes; seed 7 has its ridge along the street
    // and shutters.
    const bool gableInFront = seed % 2 == 0;
    const Shape window = DressedWindow(trim, seed % 3 != 0);
    Shape house = Walls(width, height, wall) + Door(trim) + window.At(width * 0.3f, 3.6f, 0).MirroredX() +
                  SideWindows(width) + UpperStoreys(width, storeys, window);
    // When the ridge follows the street, the depth becomes the span and the width the length, and
    // the turn lines them up with the walls again.
    const Shape roof = gableInFront ? TiledRoof(width, kBuildingDepth, 6, wall, tiles)
                                    : TiledRoof(kBuildingDepth, width, 5, wall, tiles).Turned(90);
    house += roof.At(0, height, kBuildingDepth / 2);
    if (gableInFront)
        house += (Disc(1.5f, kWhite, 12) + Disc(1.1f, kGlass, 12).Glowing().Up(0.04f))
                     .Upright()
                     .At(0, height + 2.2f, -0.05f);
    return house + (Block({2, 6, 2}, kBrick) + Block({2.6f, 0.6f, 2.6f}, kPanel).Up(6))
                       .At(width * 0.27f, height + 0.5f, 5);
}

Shape Shop(std::string_view name, Color color, float width, int storeys) {
    // The 3 extra units make room for the sign and must match the `Up(3)` on the upper windows.
    // Panes run from 3.6 beside the middle to 1.8 short of the corner, so `width` has to exceed
    // 10.8.
    const float height = kGroundStorey + 3 + (storeys - 1) * kUpperStorey, pane = width / 2 - 5.4f;
    const Shape roof = Box({width + 1.2f, 0.9f, kBuildingDepth + 1.2f}, color, 0.25f) +
                       Rect({width - 1, kBuildingDepth - 1}, kStone).Up(0.93f);
    // Long names shrink to fit: ten letters on a width of 20 come to 1.52, while five stay at the
    // 2.4 limit. The added 1 keeps the divisor above zero for an empty name.
    const float letterHeight = std::min(2.4f, (width - 4) / (name.size() * 0.95f + 1));
    return Walls(width, height, Lighter(color, 0.68f)) + Door(color) +
           Window({pane, 4}).At(3.6f + pane / 2, 2.2f, 0).MirroredX() + Awning(width - 2, color).Up(9.4f) +
           Signboard(name, letterHeight, color).At(0, 11.6f, -0.9f) + SideWindows(width) +
           UpperStoreys(width, storeys, Window({3.2f, 3.8f})).Up(3) + roof.At(0, height, kBuildingDepth / 2);
}

}  // namespace brawn::art
