// A cove between two palm groves. The camera looks out to sea, so what is tall stands along the water and on
// the flanks.

#include <fmt/core.h>

#include "art/beach/seaside.h"
#include "art/kit/props/ground.h"
#include "art/kit/props/gym.h"
#include "art/kit/props/nature.h"
#include "art/kit/props/street.h"
#include "art/kit/recipe.h"
#include "art/kit/tall_props.h"
#include "content/stages/beach_plan.h"
#include "engine/core/random.h"
#include "sandbox/scenery/sinking_node.h"

namespace brawn::art {
namespace {

using namespace beach;

// Props are modelled facing -z, while the camera looks along +x. A quarter turn brings their front
// round to -x, toward it.
constexpr float kToCamera = 90;
/// How far the coast is drawn to either side.
constexpr float kCoast = 130;
constexpr Color kWetSand = Rgb(0xEFC47E);
constexpr Color kLagoon = Rgb(0x6CEBDD);
constexpr Color kShallows = Rgb(0x22CBE6);
constexpr Color kOpenSea = Rgb(0x1C8CF0);
constexpr Color kWarmRock = Rgb(0xD9A98F);

// The x of the waterline at a given z. Two waves of unrelated length keep the coast from visibly
// repeating, and their heights of 2.2 and 0.8 bound it between 49 and 55. All strips of sand,
// water and surf measure from here, so a change moves them together, but not the props, which
// stand at fixed places.
float ShoreX(float z) {
    return 52 + 2.2f * std::sin(z / 9 + 1) + 0.8f * std::sin(z / 3.7f);
}

/// One edge of a strip that follows the shore: how far out to sea it lies, and how deeply it is scalloped.
struct Edge {
    float out;
    Color color;
    float scallop = 0;
};

// Builds a flat ribbon between two edges, two vertices for each step along z. `near` has to be the
// landward edge, since swapping the two would reverse the winding of the triangles.
Shape AlongShore(Edge near, Edge far, float phase = 0) {
    Shape strip;
    // A scallop is 6 long, so steps of 2 would leave it just three straight pieces. The smooth
    // shore does with half as many vertices.
    const float step = near.scallop + far.scallop != 0 ? 1 : 2;
    for (float z = -kCoast; z <= kCoast; z += step) {
        for (const Edge& edge : {near, far}) {
            // The scallop pulls the edge back toward the land, never out to sea. With 1.2 the edge
            // wanders between `out` and `out` - 1.2, and its sharp cusps are the points farthest
            // out, at multiples of 6 along z when the phase is 0.
            const float x = ShoreX(z) + edge.out - edge.scallop * std::abs(std::sin(z * kPi / 6 + phase));
            strip.vertices.push_back(
                {.position = {x, 0, z}, .color = edge.color, .glows = true, .castsShadow = false});
        }
        // The first pair of vertices has no earlier pair to join. From the second on, `last` is at
        // least 3, and the quad 0, 1, 3, 2 becomes the triangles 0-1-3 and 0-3-2.
        if (const auto last = std::uint32_t(strip.vertices.size() - 1); last > 1) {
            strip.Join(last - 3, last - 2, last);
            strip.Join(last - 3, last, last - 1);
        }
    }
    return strip;
}

Shape Surf(int line) {
    const float out = 7.0f * line, phase = 1.3f * line, width = 1.1f - 0.25f * line;
    const Color wash = WithAlpha(Lighter(kLagoon, 0.45f), 0.85f);
    // Crest and wash share the edge at `out`, with the same scallop of 0.7 and the same phase, so
    // they meet without a gap. Change these in both or in neither.
    return (AlongShore({out - width, kWhite, 1.2f}, {out, kWhite, 0.7f}, phase) +
            AlongShore({out, wash, 0.7f}, {out + 5, WithAlpha(wash, 0)}, phase))
        .Up(0.12f);
}

void AddSea(Scenery& scenery) {
    // Each strip starts at the offset and colour where the one before it ended, so the colours
    // blend without a seam. The last ends 60 beyond the shore, at x 109 to 115.
    scenery += AlongShore({-7, kSand}, {-4.5f, kWetSand}) + AlongShore({-4.5f, kWetSand}, {0, kWetSand}) +
               AlongShore({0, kLagoon}, {14, kShallows}) + AlongShore({14, kShallows}, {60, kOpenSea});
    const auto haze = [](Vec3 p) { return Lerp(kOpenSea, Rgb(0x58BEFF), InverseLerp(100, 900, p.x)); };
    // The far sea covers x 100 to 900, the same range over which the haze fades. It begins under
    // the last strip and lies half a layer lower, so that the overlap does not flicker.
    scenery += Rect({800, 1400}, kOpenSea).At(500, 0, 0).Painted(haze).Glowing().Up(-kLayer / 2);

    // The fixed seed repeats the same glints on each bake. An extra draw from the stream would
    // shift all that come after it.
    RandomStream random{5};
    for (int i = 0; i < 130; ++i) {
        // Here `out` is a plain x, not a distance from the shore. The square spreads the glints
        // thinner with distance, from x 76 to about 276, while their size grows from 1.3 to 4.6 to
        // make up for perspective.
        const float out = 76 + 0.012f * i * i, size = out / 60;
        scenery += Disc(size, Lighter(kShallows, 0.6f), 6)
                       .Scaled(0.3f, 1, 1.5f)
                       .Glowing()
                       .Shadowless()
                       .At(out, 0.15f, random.Range(-0.5f, 0.5f) * (out + 100));
    }
    const Shape buoy = Sphere(0.7f, kDanger, 6).At(0, 0.3f, 0) + Sphere(0.5f, kWhite, 6).At(0, 0.2f, 2.5f);
    // Repeated() centres its copies, so the 20 pairs run to both sides of the middle, with red and
    // white 2.5 apart. The empty shape draws nothing: it lends a box 2 thick and 12 tall that
    // closes the sea side along the buoys.
    scenery += buoy.Shadowless().Repeated(20, {0, 0, 5}).At(kPaddleLimit + 1, 0, -1) +
               Shape{}.Solid({2, 12, 2 * kHalfWidth + 4}, {kPaddleLimit + 1, 0, 0});
    scenery += SwimRing(kPink).Shadowless().At(68, 0.3f, -9) + SwimRing(kCoin).Shadowless().At(72, 0.3f, 27);
    scenery += SailingBoat(kDanger).Turned(15).At(125, -0.4f, -16) +
               SailingBoat(kCoin).Turned(170).At(170, -0.4f, 55) + SailingBoat(kVideo).At(150, -0.4f, -78);

    const Shape island = Hill(24, 2.5f, kSand) + Hill(17, 6, kGrass) + PalmTree(1).Turned(90).At(0, 3, -10) +
                         PalmTree(2).Scaled(0.8f).Turned(-90).At(-4, 3, 10);
    scenery += (island + Lighthouse().Scaled(0.8f).Up(5)).Passable().Shadowless().At(260, 0, 18) +
               island.Passable().Shadowless().At(300, 0, -105) +
               island.Passable().Shadowless().At(240, 0, 125);
    for (int i = 0; i < 7; ++i)
        scenery += Cloud(i).Scaled(1.8f).Turned(kToCamera).At(640, 4 + 9.0f * (i % 3), 115.0f * (i - 3));
}

// Keeps the scattered shells off the places that AddAttractions fills: the walkway at (-2, 0), the
// poser's deck and the first two sunbathers. Whoever moves the walkway has to move its circle too,
// and a further sunbather would need a test of its own.
bool IsOpenSand(Vec3 place) {
    const auto near = [&](Vec3 center, float radius) { return glm::distance(place, center) < radius; };
    return !near({-2, 0, 0}, 8) && !near(kPoser.position, 13) && !near(kSunbathers[0].position, 5) &&
           !near(kSunbathers[1].position, 5);
}

void AddSand(Scenery& scenery) {
    scenery += AlongShore({-100, kSand}, {-7, kSand});
    RandomStream random{11};
    for (int i = 0; i < 26; ++i) {
        const Shape drift =
            Disc(random.Range(4.0f, 7.0f), Lighter(kSand, 0.3f), 16).Glowing().Scaled(0.7f, 1, 1.4f);
        // Flat things on the sand are told apart by multiples of kLayer: drifts lie at one,
        // ripples at two, court lines at four and towels at six. Two of them at the same height
        // would flicker where they overlap.
        scenery += drift.At(random.Range(-20.0f, 36.0f), kLayer, random.Range(-55.0f, 55.0f));
    }
    // Ripples left by the wind, on a jittered grid so that none cross.
    Path wavelet;
    // Nine points from z -2.2 to 2.2 with a slight sway. The ribbon made from them is doubled into
    // a pair of ripples.
    for (int i = -4; i <= 4; ++i) wavelet.push_back({0.3f * std::sin(i * 1.1f), 0, 0.55f * i});
    const Shape ripples = Ribbon(wavelet, 0.2f, Lerp(kSand, kWetSand, 0.75f)).Repeated(2, {0.9f, 0, 0.8f});
    for (int row = 0; row < 12; ++row) {
        for (int column = -7; column <= 7; ++column) {
            // Rows are 5.4 apart and stray by at most 1.2, so neighbours keep at least 3 between
            // them. Odd rows shift by 4, half a column, which hides the grid.
            const Vec3 place{-20 + 5.4f * row + random.Range(-1.2f, 1.2f), 0, 8.0f * column + 4 * (row % 2)};
            scenery += ripples.Turned(random.Range(-14.0f, 14.0f)).At(place).Up(2 * kLayer);
        }
    }
    constexpr Color kShellColors[]{kOrange, kPink, kBrick, kTeal, kVideo};
    for (int i = 0; i < 120; ++i) {
        const Color color = Cycle(kShellColors, i);
        // The place is drawn before it is tested, so a change to IsOpenSand drops or adds shells
        // without moving the others. An x of 48 still falls short of the water, which comes no
        // nearer than 49.
        const Vec3 place{random.Range(-18.0f, 48.0f), 0, random.Range(-50.0f, 50.0f)};
        if (IsOpenSand(place))
            scenery += (i % 2 ? Seashell(color) : Starfish(color)).Turned(i * 47.0f).At(place);
    }
}

void AddBoundary(Scenery& scenery) {
    // The back is fenced once and one flank is mirrored onto the other. The side toward the sea
    // gets no rope, as the box along the buoys in AddSea closes it.
    scenery += Between({kBack, 0, -kHalfWidth}, {kBack, 0, kHalfWidth}, RopeFence) +
               Between({kBack, 0, kHalfWidth}, {kPaddleLimit, 0, kHalfWidth}, RopeFence).MirroredZ();
    for (int i = 0; i < 18; ++i) {
        const float z = 6.0f * i - 51;
        scenery += (i % 3 ? Bush(i, i % 2 ? kLeaf : kDeepLeaf) : FloweringBush(i, kDanger))
                       .At(kBack - 3.5f - i % 2, 0, z) +
                   GrassTuft(i).Scaled(1.8f).At(kBack + 1, 0, z + 2) +
                   GrassTuft(i).Scaled(2).At(kBack - 7, 0, z + 3);
    }
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 8; ++i) {
            // Seeds 0 to 7 go to one flank and 8 to 15 to the other, so that the two do not look
            // like mirror images.
            const int seed = i + (side > 0 ? 8 : 0);
            const float x = 7.5f * i - 6;
            scenery += (i % 2 ? FloweringBush(seed, Cycle(kBrights, i)) : Bush(seed))
                           .Scaled(1.3f)
                           .At(x, 0, side * (kHalfWidth + 3.5f));
            scenery += PalmTree(seed)
                           .Passable()
                           .Scaled(0.85f + 0.1f * (i % 3))
                           .Turned(side * 70 + 35 * (i % 3))
                           .At(x + 3, 0, side * (kHalfWidth + 8 + 9 * (i % 2)));
            // The rocks run on from the waterline into the sea, x 52 to 76.5. The last term moves
            // each one farther outward, so the cove opens toward the horizon.
            scenery += Rock(seed, kWarmRock)
                           .Scaled(2.2f + i % 3)
                           .At(52 + 3.5f * i, 0, side * (kHalfWidth + 5 + 5 * (i % 2) + i));
        }
        scenery += Hill(24, 7, kGrass).Scaled(1.7f, 1, 1).At(12, 0, side * (kHalfWidth + 34));
    }
}

/// A towel, with what was brought along.
Shape Pitch(int seed, Color color) {
    // Seed 0 brings the cooler and seed 3 the boombox. Larger seeds wrap around the four extras.
    const Shape extras[]{Cooler(kPlayer), SwimRing(kOrange).Up(0.5f), BeachBall(), Boombox().Scaled(0.8f)};
    return Towel(color) + Cycle(extras, seed).Turned(160).At(4.2f, 0, -2);
}

/// Facing -z.
Shape MuscleBeach() {
    // The low half of the gym corner. Its tall frames are a shape of their own, because
    // AddAttractions sends the two to different places. Both are placed at the poser with the same
    // turn, so their local coordinates agree.
    return Decking({22, 18}).Up(2 * kLayer) + RoundMat(3.6f, kTeal) +
           (WeightBench(kPlayer) + Barbell(2).At(kBenchHook)).At(6.5f, 0, 2.5f) +
           PlateStack(3).At(-8, 0, -1) + Kettlebell(kVideo).At(-6, 0, -6) +
           Dumbbell(kCoin).Up(kDumbbellRadius).Turned(30).At(5, 0, -6);
}

/// A giant life ring for the portal to swirl in.
Shape PortalRing() {
    // The stripes go on while the ring still lies flat, around its axis, and then it is stood up.
    // Its centre at 4.4 is just above the inner radius of 4.3, so the opening starts 0.1 over the
    // ground and the lower rim is buried.
    const Shape ring = Torus(5.3f, 1, kDanger, 24, 8).Gored(8, {kDanger, kWhite}).Upright().Up(4.4f);
    // Two boxes at the sides leave 8 units free between them, from x -4 to 4, so that the portal
    // can be walked into.
    return ring.Solid({2, 8, 2}, {5, 0, 0}).Solid({2, 8, 2}, {-5, 0, 0}) +
           Rock(3, kWarmRock).At(4.8f, 0, -0.6f).MirroredX() +
           Signboard("TOWN", 1.6f, kNavy, kCoin).At(0, 10.6f, -1.1f);
}

Shape MuscleBeachFrames() {
    return PullUpBar(kDanger).At(-5, 0, 7) + Signboard("MUSCLE BEACH", 1.1f, kOrange).At(0, 9.6f, 9.6f) +
           Cylinder(0.3f, 10, kBark, 6).Solid().At(5, 0, 10.1f).MirroredX();
}

void AddAttractions(Scenery& scenery, TallProps& tall) {
    // For what stands tall: it is collected in `tall`, which BuildBeach later cuts out into the
    // sinking node. `turn` is added to the turn toward the camera, so 0 faces it squarely.
    const auto raise = [&](const Shape& shape, float x, float z, float turn = 0) {
        tall += shape.Turned(kToCamera + turn).At(x, 0, z);
    };
    // The same placement for what is low, which goes straight into the scenery and stays there. An
    // object with tall and low parts has to be split between the two helpers.
    const auto place = [&](const Shape& shape, float x, float z, float turn = 0) {
        scenery += shape.Turned(kToCamera + turn).At(x, 0, z);
    };
    place(Decking({7, 16}).Up(2 * kLayer), -2, 0);
    tall += PortalRing().Turned(kPortal.yaw).At(kPortal.position);
    place(MuscleBeach(), kPoser.position.x, kPoser.position.z);
    raise(MuscleBeachFrames(), kPoser.position.x, kPoser.position.z);
    raise(LifeguardTower(), 46, -13, 15);
    raise(Sandcastle(), 36, -3.5f, 20);
    place(BucketAndSpade(kDanger), 30, -4);
    place(RowingBoat(kTeal).Turned(0, 0, 8), 49, 13, 60);
    place(Decking({20, 15}, kBark).Up(2 * kLayer), 41, 34, -8);
    raise(TikiBar().At(0, 0, 2) + TikiTorch().At(9, 0, -6.5f).MirroredX(), 41, 34, -8);
    raise(VolleyballNet(), 2, -22);
    place(BeachBall().At(3, 0, -3) + Border(RoundedRect({13, 17}, 0.3f), 0.35f, kPlayer).Up(4 * kLayer), 2,
          -22);
    for (int i = 0; i < 4; ++i)
        place(Surfboard(Cycle(kBrights, i * 2), kWhite), 45 + 0.6f * (i % 2), -30 - 2.7f * i, 8.0f * i - 12);
    raise(DeckChair(kPlayer).At(2.4f, 0, 0) + DeckChair(kDanger).At(-2.4f, 0, 0) +
              Parasol(kCoin).At(0, 0, 3.6f),
          6, 19, -15);
    place(Towel(kVideo) + Cooler(kDanger).At(4.4f, 0, 2) + SwimRing(kTeal).At(-4.6f, 0.5f, -1), 2, 36, 20);
    place(Sandcastle().Scaled(0.7f) + BucketAndSpade(kPlayer).At(4.5f, 0, -2), 3, -38, -15);
    place(Towel(kTeal) + BeachBall().At(3.6f, 0, 2), 41, -22.5f, -20);
    place(BeachBall(), 9, 4.5f);
    for (const Vec2 at : {Vec2{8, -4.5f}, Vec2{46, 4}, Vec2{30, 22}, Vec2{-4, 11}})
        place(Crab(), at.x, at.y, at.y * 3);

    int seed = 0;
    for (const Place& bather : kSunbathers) {
        const Color color = seed ? kOrange : kDanger;
        // Offset first, then turn, then place: the parasol's offset is in the towel's own frame,
        // so it swings along with the bather's yaw and shades the same end.
        scenery += Pitch(seed, color).Turned(bather.yaw).At(bather.position);
        tall += Parasol(color).At(-3.6f, 0, -4.5f).Turned(bather.yaw).At(bather.position);
        seed += 3;
    }
    for (const Vec2 at : {Vec2{42, 21.5f}, Vec2{38, -42}, Vec2{24, 44}, Vec2{33, -17}}) {
        raise(PalmTree(int(at.x)) + GrassTuft(0).Scaled(1.6f).Ring(3, 1.4f), at.x, at.y, at.y > 0 ? 0 : 180);
    }
}

Model BuildBeach() {
    Scenery scenery{{-30, -75}, {64, 75}};
    scenery.SetViewpoints({{kBack - 20, 1, -kHalfWidth - 5}, {kPaddleLimit, 60, kHalfWidth + 5}});
    AddSand(scenery);
    AddSea(scenery);
    AddBoundary(scenery);
    // `tall` holds on to the scenery, and its cut needs the baked model. So the order is fixed:
    // fill both, bake, then cut out.
    TallProps tall{scenery};
    AddAttractions(scenery, tall);

    Model model = scenery.Bake();
    tall.CutOut(model, kSinkingNode);
    for (int line = 0; line < kSurfLines; ++line) {
        const Shape surf = Surf(line);
        AddNode(model, fmt::format("Surf {}", line), surf);
        // The index is that of a material that does not exist yet, the "Surf" one appended after
        // the loop. All lines share it, so nothing may add another material in between. Separate
        // nodes let the lines move independently.
        model.meshes.back().submeshes = {
            {0, std::uint32_t(surf.indices.size()), int(model.materials.size())}};
    }
    model.materials.push_back({.name = "Surf", .unlit = true, .transparent = true});
    return model;
}

const Recipe kBeach{"models/beach.glb", BuildBeach};

/// Three arms that wind into the middle of a disc of radius 1, facing -z.
Model BuildSwirl() {
    constexpr int kSteps = 14;
    // A point on the spiral: `along` is both the distance from the middle and the share of the 4.2
    // radians wound so far, and `lead` turns it ahead.
    const auto onArm = [](float along, float lead) {
        const float angle = 4.2f * along + lead;
        return along * Vec2{std::cos(angle), std::sin(angle)};
    };
    Outline arm;
    for (int i = 0; i <= kSteps; ++i) arm.push_back(onArm(float(i) / kSteps, 0));
    // Back along the other edge, up to 0.9 radians ahead halfway and not at all at the ends. The
    // arm thus tapers to a point at the middle and the rim. Both end points are skipped, as the
    // way out has already added them.
    for (int i = kSteps - 1; i > 0; --i)
        arm.push_back(onArm(float(i) / kSteps, 0.9f * std::sin(kPi * i / kSteps)));
    const auto fading = [](Color middle, Color rim) {
        return [=](Vec3 p) { return Lerp(middle, rim, glm::length(p)); };
    };
    const Shape disc = Lathe({{1, 0}, {0.5f, 0}, {0, 0}}, kWhite, 28).Painted(fading(kGlass, kVideo));
    const Shape arms = Decal(arm, kWhite).Ring(3).Painted(fading(kWhite, kGlass)).Up(0.01f);
    // The pink arms are turned by 60 degrees, half the 120 between the white ones, and fill the
    // gaps. Disc, pink and white lie at 0, 0.005 and 0.01, so none flickers against another once
    // stood upright.
    const Shape between = Decal(arm, kWhite).Turned(60).Ring(3).Painted(fading(kWhite, kPink)).Up(0.005f);
    return ToModel("Swirl", (disc + arms + between).Upright());
}

const Recipe kSwirl{"models/portal_swirl.glb", BuildSwirl};

}  // namespace
}  // namespace brawn::art
