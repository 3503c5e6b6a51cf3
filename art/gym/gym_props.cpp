// Everything that a character holds, carries or lies on while training.

#include "art/gym/loads.h"
#include "art/kit/recipe.h"
#include "content/characters/character.h"
#include "content/characters/gym_fit.h"
#include "framework/character/rack_props.h"

namespace brawn::art {
namespace {

using namespace loads;

/// A point of a character, for a prop that faces -z in the world's units.
Vec3 InPropSpace(Vec3 point) {
    // Negating both x and z is a half turn about y and not a mirroring, so nothing swaps hands:
    // (1, 2, 3) becomes (-1, 2, -3) before scaling.
    return point * Vec3{-1, 1, -1} * kCharacterScale;
}

Shape Bar(float halfLength) {
    // The collars stay at 2.7 to 2.9 however long the bar is, so `halfLength` has to exceed 2.9
    // for them to sit on it.
    return Rod({-halfLength, 0, 0}, {halfLength, 0, 0}, 0.15f, kSteel, 8) +
           Rod({2.7f, 0, 0}, {2.9f, 0, 0}, 0.32f, kIron, 8).MirroredX();
}

/// A load on each end. They are placed, not mirrored, so that lettering reads.
Shape Laden(const Shape& left, const Shape& right, float reach) {
    return Bar(reach + 0.5f) + left.At(-reach, 0, 0) + right.At(reach, 0, 0);
}

Shape Doughnut(float radius, Color icing) {
    const float dough = radius * 0.5f;
    // The icing is a thinner ring, raised by 0.26 of `dough`. Its top comes to 0.92 + 0.26 = 1.18
    // and clears the dough, while its underside stays buried.
    Shape doughnut =
        Torus(radius, dough, kWood, 18, 10) + Torus(radius, dough * 0.92f, icing, 18, 10).Up(dough * 0.26f);
    // The order of moves matters. A sprinkle is spun at the origin, lifted to the icing's surface,
    // tipped over the curve of the tube, taken out to the ring, and only then carried round it by
    // its share of the full turn.
    for (int i = 0; i < 26; ++i) {
        const float across = 1.1f * Noise({i, 0, 0});
        doughnut += Rod({-0.14f, 0, 0}, {0.14f, 0, 0}, 0.055f, Cycle(kBrights, i), 4)
                        .Turned(180 * Noise({i, 1, 0}))
                        .Up(dough * 0.92f)
                        .Turned(glm::degrees(across), 0, 0)
                        .At(0, dough * 0.26f, radius)
                        .Turned(360.0f * i / 26);
    }
    return doughnut;
}

Shape DoughnutBar() {
    // Askew, so that the icing shows from the front.
    const auto hung = [](float radius, Color icing, float x) {
        // At a radius of 1 the hole reaches 0.5 from its middle. Dropped by 0.3, its top is 0.2
        // above the axis of the bar, which is 0.15 thick, so the doughnut hangs from the bar.
        return Doughnut(radius, icing).Sideways().Turned(28).At(x, -0.3f * radius, 0);
    };
    return Bar(5.2f) + (hung(1.15f, kSoil, 3.4f) + hung(1, kPink, 4.5f)).MirroredX();
}

Shape Bench() {
    constexpr float kSeatBelowHips = 0.52f;
    const Vec3 hips = InPropSpace(gym_fit::kBenchHips);
    // The origin stands for the hips here. A box starts at y 0, so it goes down by its own 0.5 as
    // well, to bring its top to kSeatBelowHips under them.
    const auto pad = [](float length) {
        return (Box({1.9f, 0.5f, length}, kDanger, 0.2f) + Box({2, 0.2f, length}, kIron, 0.06f).Up(-0.12f))
            .Up(-0.5f - kSeatBelowHips);
    };
    const auto leg = [](float height, float z) {
        return (Box({0.5f, height, 0.5f}, kSteel, 0.08f) + Box({2.4f, 0.3f, 0.7f}, kNavy, 0.1f)).At(0, 0, z);
    };
    const Shape post = Box({0.45f, 4.3f, 0.45f}, kSteel, 0.08f) + Box({0.7f, 0.3f, 1.8f}, kNavy, 0.1f) +
                       Box({0.5f, 0.2f, 0.9f}, kCoin, 0.05f).At(0, 3.9f, -0.4f) +
                       Sphere(0.32f, kCoin, 8).Up(4.4f);
    // The backrest is turned before it is moved to the hips, so it pivots about them and keeps its
    // distance from them at any incline.
    return pad(1.4f).At(hips).At(0, 0, -0.3f) +
           pad(4.2f).At(0, 0, 2).Turned(-gym_fit::kBenchIncline, 0, 0).At(hips) + leg(1, hips.z - 0.3f) +
           leg(2.1f, hips.z + 3) + Rod({0, 0.5f, hips.z}, {0, 0.5f, hips.z + 3}, 0.16f, kSteel) +
           post.At(2.3f, 0, hips.z + 3.4f).MirroredX();
}

Shape Footrest() {
    const Vec3 top = InPropSpace(gym_fit::kFootrest);
    // `top` is where the log's upper side must come, so half its height serves as both the radius
    // and the height of the axis, and the log just touches the floor.
    const float radius = top.y / 2;
    const Shape log = Cylinder(radius, 3.6f, kBark, 12, 0.08f) +
                      Cylinder(radius * 0.8f, 3.66f, kSand, 12).Up(-0.03f) +
                      Cylinder(radius * 0.4f, 3.7f, kWood, 10).Up(-0.05f);
    return log.Up(-1.8f).Sideways().At(0, radius, top.z);
}

/// Held by its stem, which runs along x like a dumbbell's grip.
Shape Trophy() {
    const Shape cup = Lathe({{0.4f, -0.5f},
                             {0.14f, -0.35f},
                             {0.14f, 0.4f},
                             {0.55f, 0.65f},
                             {0.75f, 1.1f},
                             {0.8f, 1.7f},
                             {0.88f, 1.8f},
                             {0.7f, 1.8f},
                             {0, 1}},
                            kCoin, 14);
    const Shape handle = Torus(0.36f, 0.09f, Darker(kCoin, 0.1f), 10, 5).Upright().At(0.88f, 1.2f, 0);
    return (cup + handle.MirroredX() + Box({1, 0.45f, 1}, kNavy, 0.08f).Up(-0.92f) +
            Extrude(Star(0.34f, 0.16f), 0.14f, kDanger).At(0, 1.25f, 0.76f).MirroredZ())
        .Sideways();
}

Shape FanBar() {
    return Bar(4.7f) + Box({1.5f, 0.36f, 1.2f}, kPink, 0.16f).At(3.7f, -0.1f, 0).MirroredX() +
           Sphere(0.3f, kCoin).At(4.75f, 0, 0).MirroredX();
}

void AddRack(Model& model, const RackProps& rack, const std::array<Shape, 5>& shapes) {
    // Shapes meet their levels by position alone, so each list passed in has to keep the order of
    // its rack, and a rack can have no more than five levels.
    for (std::size_t level = 0; level < rack.size(); ++level) AddNode(model, rack[level].node, shapes[level]);
}

Model BuildGymProps() {
    Model model;
    AddNode(model, "Barbell", Barbell(3));
    AddNode(model, "Dumbbell", Dumbbell());
    AddNode(model, "Trophy", Trophy());
    AddNode(model, "FanBar", FanBar());
    AddNode(model, "Bench", Bench());
    AddNode(model, "Footrest", Footrest());
    AddRack(model, kPushUpProps, {Plates(), MonsterTyre(), Fridge(), Piano(), Car()});
    AddRack(model, kFarmProps, {HayBale(), Pig(), Sheep(), Cow(), Tractor()});
    // A load rests on y 0, which is also where the bar runs, so whatever goes on a bar is first
    // lowered until the bar passes through it.
    const Shape anvil = Anvil().Scaled(0.9f).Up(-0.9f);
    AddRack(model, kBenchProps,
            {Barbell(2), DoughnutBar(), Laden(anvil.Turned(-25), anvil.Turned(25), 3.8f),
             Laden(Motorbike(kTeal).Turned(125).Up(-0.9f), Motorbike(kOrange).Turned(55).Up(-0.9f), 4),
             Laden(Whale(kPlayer).Scaled(0.82f).Turned(75).Up(-0.3f),
                   Whale(kVideo).Scaled(0.82f).Turned(105).Up(-0.3f), 3.7f)});
    return model;
}

const Recipe kGymProps{kGymPropsModel, BuildGymProps};

}  // namespace
}  // namespace brawn::art
