// A neon disco. Its haze is thick, so the walls stand close; from outside they cannot be seen.

#include "art/kit/props/paints.h"
#include "art/kit/recipe.h"
#include "art/kit/scenery.h"
#include "art/stages/crowd.h"
#include "art/stages/stagecraft.h"
#include "content/stages/arena.h"

namespace brawn::art {
namespace {

// Builds the disco's model from a tiled floor and a ring of twelve wall bays. DanceFloor and Bay
// add their dim parts to the baked scenery and deal their bright ones into three shared `lights`
// shapes, which become nodes of their own; Bay also fills the shared `audience`. Both must
// therefore have run before the lights and audience are added, and these can only go into the
// model that Bake returns.
constexpr Color kDark = Rgb(0x0E0830), kMagenta = Rgb(0xFF2FB4), kCyan = Rgb(0x1FF2FF),
                kLemon = Rgb(0xFFF03A);
constexpr Color kNeons[]{kMagenta, kCyan, kLemon, Rgb(0x9B3BFF), Rgb(0x3DFF8C)};
constexpr int kBays = 12;
constexpr float kWall = 14, kTile = 2.4f;

/// The lit tiles are dealt into `lights`, which take turns.
Shape DanceFloor(Shape (&lights)[3]) {
    Shape floor = Disc(90, kDark, 12);
    for (int x = -6; x <= 6; ++x) {
        for (int z = -8; z <= 5; ++z) {
            const Color neon = Cycle(kNeons, std::abs(x) + std::abs(z));
            const Shape tile = Rect(Vec2{kTile - 0.22f}, neon).At(kTile * x, 2 * kLayer, kTile * z);
            floor += tile.Painted(Lerp(kDark, neon, 0.3f));
            // The lit copy floats two layers above its dim twin. Steps in x change the group by 1
            // and steps in z by 2, so tiles that share an edge never light together: (0, 0) is in
            // group 0, (1, 0) in 1 and (0, 1) in 2. The 30 keeps the sum positive, as its least
            // value is -6 - 16 + 30 = 8.
            lights[(x + 2 * z + 30) % 3] += tile.Up(2 * kLayer);
        }
    }
    return floor.Glowing().Shadowless();
}

Shape Speaker() {
    const Shape cone =
        Disc(1.1f, kCyan, 12) + Disc(0.92f, kIron, 12).Up(0.04f) + Disc(0.35f, kMagenta, 8).Up(0.08f);
    return Box({2.9f, 7.4f, 2}, kDark) + Painting(cone).Repeated(2, {0, 2.5f, 0}).At(0, 3, -1.05f) +
           Painting(cone).Scaled(0.55f).At(0, 6.3f, -1.05f);
}

Shape MirrorBall() {
    const auto glint = [](Vec3 p) {
        const float chance = Noise(p * 7.0f, 1);
        return chance > 0.25f ? kWhite : chance > 0 ? kCyan : chance > -0.25f ? kSteel : Rgb(0x9B6BFF);
    };
    return Sphere(1.6f, kSteel, 14).PaintedFaces(glint) + Cylinder(0.07f, 20, kSteel, 4);
}

Shape Bay(int index, Audience& audience, Shape (&lights)[3]) {
    // The side of a twelve-sided room whose flats lie kWall from the centre: 28 * tan(15 degrees)
    // is about 7.5, so neighbouring panels meet at their corners.
    const float yaw = 360.0f * index / kBays, width = 2 * kWall * std::tan(kPi / kBays);
    Shape bay = Panel({width, 40}, Rgb(0x2A0A58), kDark) +
                Panel({width, 0.25f}, kMagenta, kMagenta).At(0, 16.5f, -0.1f) +
                Panel({width, 1.6f}, kDark, kDark).At(0, 0, -2) +
                Panel({width, 0.2f}, kCyan, kCyan).At(0, 1.6f, -2);
    // A graphic equaliser, whose peaks flicker.
    for (int bar = 0; bar < 5; ++bar) {
        const int height = 6 + int(3.5f * Scatter(5 * index + bar, 1));
        for (int cell = 0; cell < height; ++cell) {
            const Color neon = cell < 3 ? kCyan : cell < 5 ? kMagenta : kLemon;
            const Shape lamp =
                Painting(Rect({1.1f, 0.65f}, neon)).At(1.5f * (bar - 2), 4 + 0.95f * cell, -0.1f);
            // The top two cells flicker: of 7, cells 0 to 4 stay in the bay and 5 and 6 join the
            // lights. Those skip the placing at the end of this method, so they must repeat its
            // shift and turn here.
            if (cell < height - 2)
                bay += lamp;
            else
                lights[(bar + index) % 3] += lamp.At(0, 0, kWall).Turned(yaw);
        }
    }
    // Bay 0 has no star, because the lettering hangs there at the same height.
    if (index != 0)
        bay += Painting(Border(Star(1.7f, 0.85f), 0.2f, Cycle(kNeons, index))).At(0, 14.2f, -0.1f);
    for (int i = -1; i <= 1; ++i)
        audience += Spectator(700 + 3 * index + i, kDark, 0.2f)
                        .At(2.3f * i, 1.1f, kWall - 1.3f + 0.2f * i)
                        .Turned(yaw);
    return bay.At(0, 0, kWall).Turned(yaw);
}

Model BuildDisco() {
    Scenery scenery{{-1, 30}, {1, 31}, {.sunDirection = kArenaSun}};
    Audience audience;
    Shape lights[3];
    scenery += DanceFloor(lights) + Speaker().Turned(20).At(6.6f, 0, 9.3f).MirroredX().Shadowless();
    scenery += Lettering("DISCO", 1.9f, kLemon).Glowing().Shadowless().At(0, 14.2f, kWall - 1.4f);
    for (int bay = 0; bay < kBays; ++bay) scenery += Bay(bay, audience, lights);
    Model model = scenery.Bake();
    audience.AddTo(model);
    for (const Shape& group : lights) AddUnlit(model, "Lights", group);
    AddUnlit(model, "MirrorBall", MirrorBall());
    // Relies on the ball's node being the last one, so add no node between these two statements.
    model.nodes.back().local.position = {0, 16.5f, 5};
    for (int i = 0; i < 4; ++i) {
        constexpr float kLength = 24;
        // Opacity falls with height, from 0.45 at the foot through 0.225 at 12 to nothing at 24.
        // It reads p.y, so the beam has to be upright before it is painted.
        const auto fading = [i](Vec3 p) { return WithAlpha(kNeons[i % 2], 0.45f * (1 - p.y / kLength)); };
        const Shape beam =
            Decal({{-0.2f, 0}, {0.2f, 0}, {2.4f, kLength}, {-2.4f, kLength}}, kWhite).Upright();
        AddNode(model, "Beam", beam.Painted(fading),
                {.position = {5 * (i - 1.5f), 0, 7.5f}, .rotation = Euler(0, 0, 9 * (i - 1.5f))});
    }
    return model;
}

const Recipe kDisco{"models/stages/disco.glb", BuildDisco};

}  // namespace
}  // namespace brawn::art
