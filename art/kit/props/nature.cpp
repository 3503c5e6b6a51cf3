/*
 * Grows plants and landscape from a seed: the seed feeds the noise that varies sizes and roughens
 * surfaces, and often a turn that shows another side. Crowns and bushes are mostly roughened balls
 * or lathed skirts that pass through one colouring step, which shades them from bottom to top.
 * Trees share a trunk with a fixed solid box, while their crowns add nothing solid.
 */
#include "art/kit/props/nature.h"

namespace brawn::art {
namespace {

// Slimmer than the trunk's foot, which is 2.5 wide, and the same for every height of trunk.
constexpr Vec3 kTrunkSolid{1.8f, 8, 1.8f};

// `which` picks a separate sample for each trait. Two traits that share a number would grow and
// shrink together.
float Vary(int seed, int which) {
    return Noise({which, 0, 0}, seed);
}

// Cool underneath and sunny on top.
Shape Foliage(const Shape& shape, Color leaves) {
    // The green tints below would muddy warm leaves, so these are shaded with their own colour
    // instead. Blossom pink has more red than green and comes here; the ordinary leaf green does
    // not.
    if (leaves.r >= leaves.g)
        return shape.Gradient(Lerp(leaves, leaves * leaves, 0.7f), Lighter(leaves, 0.35f));
    return shape.Gradient(Lerp(leaves, leaves * Rgb(0x46D2E6), 0.4f), Lerp(leaves, Rgb(0xDCFF6E), 0.5f));
}

// The flattening by 0.88 is repeated wherever something is studded onto a puff. Change it in all
// those places, or fruit and flowers will leave the surface.
Shape Puff(float radius, Color leaves, int seed, int sides = 8) {
    return Foliage(Sphere(radius, leaves, sides).Roughened(radius * 0.04f, seed).Scaled(1, 0.88f, 1), leaves);
}

Shape Trunk(float height) {
    return Lathe({{1.25f, 0}, {0.8f, 0.9f}, {0.6f, height}}, kBark, 7).Solid(kTrunkSolid);
}

Shape Bloom(float radius, Color petals) {
    // Coin-coloured petals get an orange heart, since the usual one would vanish against them.
    return Decal(Star(radius, radius * 0.62f), petals) +
           Disc(radius * 0.34f, petals == kCoin ? kOrange : kCoin, 5).Up(0.04f);
}

// Dots a shape over the upper half of a ball.
Shape Studded(const Shape& stud, float radius, int count) {
    Shape shape;
    // Lifted to the surface first, then tilted and swung round the centre. With 9 studs the tilt
    // runs from 20 to about 73 degrees, so the very top stays bare, and steps of 137.5 degrees
    // keep the studs from lining up in columns.
    for (int i = 0; i < count; ++i) shape += stud.Up(radius).Turned(20 + 60.0f * i / count, i * 137.5f, 0);
    return shape;
}

}  // namespace

Shape RoundTree(int seed, Color leaves) {
    Shape tree =
        Trunk(8) + Rod({0, 4.4f, 0}, {2.2f, 7.4f, 0}, 0.35f, kBark, 5) + Puff(4, leaves, seed, 11).Up(10.8f);
    for (int i = 0; i < 4; ++i) {
        // Moved out before being turned, so the four puffs circle the trunk.
        tree += Puff(2.6f + 0.4f * Vary(seed, i), leaves, seed + i, 9)
                    .At(2.9f, 8.6f + 0.7f * Vary(seed, i + 4), 0)
                    .Turned(i * 90.0f);
    }
    return tree.Turned(seed * 67.0f).Scaled(1 + 0.1f * Vary(seed, 9));
}

Shape FruitTree(int seed, Color fruit) {
    // The fruits are centred a little inside the crown's radius, so each is partly sunk in the
    // leaves.
    const Shape crown =
        Puff(4.4f, kLeaf, seed, 14) + Studded(Sphere(0.55f, fruit, 6), 4.3f, 9).Scaled(1, 0.88f, 1);
    return (Trunk(6) + crown.Up(8.6f)).Turned(seed * 67.0f);
}

Shape PineTree(int seed) {
    Shape tree = Trunk(4);
    for (int tier = 0; tier < 4; ++tier) {
        const float radius = 4.4f - 0.9f * tier;
        const Shape skirt = Lathe({{0, 0}, {radius, 0}, {radius * 0.92f, 0.7f}, {0, 5}}, kDeepLeaf, 9);
        // Coloured tier by tier, so each skirt has its own dark hem and bright top. Tiers are 5
        // high but only 2.6 apart and so overlap, and the turn of 20 degrees, half of one of the 9
        // sides, sets corners above flats.
        tree += Foliage(skirt, kDeepLeaf).Turned(tier * 20.0f).Up(3 + 2.6f * tier);
    }
    return tree.Turned(seed * 67.0f).Scaled(1 + 0.12f * Vary(seed, 0));
}

Shape PoplarTree(int seed, Color leaves) {
    const Shape crown =
        Lathe({{0, 0}, {2, 0.7f}, {2.9f, 3}, {2.7f, 6}, {1.7f, 9.5f}, {0.7f, 11.2f}, {0, 11.6f}}, leaves, 9);
    return (Trunk(4) + Foliage(crown.Roughened(0.12f, seed), leaves).Up(3)).Scaled(1 + 0.1f * Vary(seed, 0));
}

Shape PalmTree(int seed) {
    const Vec3 top{3 + Vary(seed, 0), 15, 0};
    const Path spine = Spline({{0, 0, 0}, {0.8f, 7, 0}, top}, 4);
    Shape tree;
    for (int i = 0; i + 1 < int(spine.size()); ++i) {
        const float radius = 0.8f - 0.04f * i;
        tree += Tube({spine[i], spine[i + 1]}, radius * 0.8f, i % 2 ? kWood : Darker(kWood, 0.15f), 6,
                     radius * 1.1f);
    }
    // Bends a flat sheet into a leaf, with z running from 0 at the stem to 1 at the tip. The sine
    // reaches 0 at the tip and closes it to a point. The height climbs to 1.125 at z 0.375 and
    // falls to -2 at the tip, and the edges hang below the midrib.
    const Shape frond = Checker({2, 1}, 2, 5, {kLeaf}).At(0, 0, 0.5f).Warped([](Vec3 p) {
        const float width = 1.4f * std::sin(kPi * (0.1f + 0.9f * p.z));
        return Vec3{p.x * width, 6 * p.z - 8 * p.z * p.z - 0.45f * std::abs(p.x) * width, 7.5f * p.z};
    });
    Shape crown = Foliage(frond, kLeaf).TwoSided().Ring(6);
    crown += Foliage(frond, kDeepLeaf).TwoSided().Scaled(0.75f).Turned(-28, 30, 0).Ring(4);
    crown += Sphere(0.65f, kSoil, 6).Up(-0.7f).Ring(3, 0.8f);
    // Only the crown is turned by the seed, before it is moved to the top, so the stem leans
    // toward +x whatever the seed.
    return (tree + crown.Turned(seed * 67.0f).At(top)).Solid(kTrunkSolid);
}

Shape FarTree(int seed) {
    const bool isPine = seed % 3 == 0;
    const Shape crown = isPine ? Foliage(Lathe({{0, 0}, {4.2f, 0}, {0, 7}}, kLeaf, 7), kDeepLeaf).Up(2.5f) +
                                     Foliage(Lathe({{0, 0}, {3, 0}, {0, 6}}, kLeaf, 7), kDeepLeaf).Up(6.5f)
                               : Puff(4.8f, kLeaf, seed, 8).Up(7.5f);
    return (Lathe({{0.9f, 0}, {0.6f, 4}}, kBark, 4) + crown).Scaled(1 + 0.2f * Vary(seed, 0));
}

Shape Bush(int seed, Color leaves) {
    const Shape bush = Puff(1.7f, leaves, seed).Up(1.1f) +
                       Puff(1.2f, leaves, seed + 1, 7).At(1.5f, 0.7f, 0.3f) +
                       Puff(1.05f, leaves, seed + 2, 7).At(-1.4f, 0.6f, -0.5f);
    return bush.Turned(seed * 67.0f);
}

Shape FloweringBush(int seed, Color flowers) {
    // The radius, the flattening and the lift match the middle puff of `Bush`, with 0.02 to spare
    // so that the blossoms lie on its surface. Only the blossoms lose their shadow.
    return Bush(seed, kDeepLeaf) +
           Studded(Bloom(0.42f, flowers), 1.72f, 8).Scaled(1, 0.88f, 1).Up(1.1f).Shadowless();
}

Shape Hedge(float length, float height) {
    const int count = std::max(1, int(std::round(length / 4)));
    const float step = length / count;
    Shape hedge;
    for (int i = 0; i < count; ++i) {
        // Clumps are wider than their step and so merge, and they start 0.6 below the ground,
        // which hides their rounded undersides. The alternating height and depth keep overlapping
        // faces apart. The solid box ignores these bulges.
        const Shape clump =
            Box({step + 0.7f, height + 0.6f + 0.25f * (i % 2), 2.8f + 0.2f * (i % 2)}, kLeaf, 0.75f);
        hedge += Foliage(clump, Lerp(kLeaf, kDeepLeaf, i % 2 ? 0.75f : 0.5f))
                     .At((i + 0.5f) * step - length / 2, -0.6f, 0);
    }
    return hedge.Solid({length, height, 2.8f});
}

Shape Flower(Color petals) {
    const Shape stem =
        Lathe({{0.09f, 0}, {0.06f, 0.9f}}, kDeepLeaf, 3) + Decal(Star(0.6f, 0.2f, 3), kDeepLeaf).Up(0.15f);
    return (stem + Bloom(0.52f, petals).Turned(0, 0, 18).Up(0.95f)).Shadowless();
}

Shape FlowerPatch(int seed, float radius, int count) {
    constexpr Color kPetals[]{kWhite, kBlossom, kCoin, kDanger, Rgb(0xB794FF)};
    Shape patch;
    for (int i = 0; i < count; ++i) {
        // The square root spreads flowers evenly over the area instead of crowding the middle:
        // four flowers in a radius of 1.5 stand 0.53, 0.92, 1.19 and 1.40 from the centre.
        const Vec3 place =
            Euler(0, (seed + i) * 137.5f, 0) * kForward * radius * std::sqrt((i + 0.5f) / count);
        patch += Flower(Cycle(kPetals, seed + i % 2)).Scaled(1 + 0.2f * Vary(seed, i)).At(place);
    }
    return patch;
}

Shape FlowerBed(Vec2 size, int seed) {
    Shape bed = Slab(RoundedRect(size, 1, 2), 1, kBrick, 0.2f).Solid() +
                Decal(RoundedRect(size - 0.9f, 0.6f, 2), kSoil).Up(1.02f);
    // Rounded down to keep flowers off the rim, but at least one each way. A bed of 6 by 3 leaves
    // 5.1 by 2.1 of soil, and so gets 4 by 1.
    const glm::ivec2 count = glm::max(glm::ivec2{(size - 0.9f) / 1.2f}, 1);
    for (int x = 0; x < count.x; ++x) {
        for (int z = 0; z < count.y; ++z) {
            const Vec2 place = (Vec2{x, z} - Vec2{count - 1} / 2.0f) * 1.2f;
            bed += Flower(Cycle(kBrights, seed + (x + z) % 3))
                       .Scaled(1.1f + 0.2f * Vary(seed, x * 9 + z))
                       .At(place.x, 1, place.y);
        }
    }
    return bed;
}

Shape GrassTuft(int seed) {
    Shape tuft;
    for (int i = 0; i < 3; ++i) {
        tuft += Lathe({{0.2f, 0}, {0, 1 + 0.3f * Vary(seed, i)}}, kLeaf, 3)
                    .Turned(24, 0, 0)
                    .At(0, -0.05f, 0.12f)
                    .Turned(i * 120.0f + seed * 67);
    }
    // Bending the normals upward lights the thin blades much like the ground they stand on, rather
    // than each side differently.
    for (Shape::Vertex& vertex : tuft.vertices) vertex.normal = glm::normalize(vertex.normal + kUp * 2.0f);
    return tuft.Gradient(Lerp(kLeaf, kDeepLeaf, 0.3f), Lighter(kGrass, 0.25f)).Shadowless();
}

Shape Rock(int seed, Color color) {
    const Shape rock = Sphere(1.5f, color, 6).Roughened(0.28f, seed).Scaled(1.1f, 0.75f, 0.9f).Up(0.5f);
    return rock.Gradient(Darker(color, 0.15f), Lighter(color, 0.25f)).Faceted().Turned(seed * 67.0f);
}

Shape Hill(float radius, float height, Color color) {
    // A profile of radius 1 and height 1, so that scaling sets the two independently.
    const Shape hill = Lathe({{1, 0}, {0.8f, 0.42f}, {0.55f, 0.78f}, {0.28f, 0.95f}, {0, 1}}, color, 16);
    return hill.Scaled(radius, height, radius).Gradient(color, Lighter(color, 0.2f)).Shadowless();
}

Shape Cloud(int seed) {
    Shape cloud;
    for (int i = -2; i <= 2; ++i) {
        // Domes shrink from the middle outward: about 7.5, then 5.8, then 4.1.
        cloud +=
            Dome(7.5f - 1.7f * std::abs(i) + Vary(seed, i), kWhite).At(i * 6.0f, 0, 2 * Vary(seed, i + 9));
    }
    return cloud.Gradient(Rgb(0xDDEEFF), kWhite).Glowing().Shadowless();
}

}  // namespace brawn::art
