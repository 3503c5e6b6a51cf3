// The two punching bags, the gallows that they hang from, and the corner of the gym where they stand.

#include "art/kit/props/buildings.h"
#include "art/kit/props/ground.h"
#include "art/kit/props/gym.h"
#include "art/kit/props/nature.h"
#include "art/kit/props/street.h"
#include "art/kit/recipe.h"
#include "art/kit/scenery.h"
#include "art/kit/shapes.h"
#include "content/gym/bag_corner.h"

namespace brawn::art {
namespace {

constexpr int kSides = 16;
// The pineapple's scales are worked out from these two counts as well, so they keep to the faces
// when either changes.
constexpr int kRows = 14;
// Below the hook, where punches land.
constexpr float kTop = -1.7f;
// Heights are measured down from the hook, which is the origin of both bags.
constexpr float kBottom = -7.6f;
constexpr float kDentHeight = -4;

// A round-ended sack in enough rows to take a dent. `girth` gives its radius from bottom (0) to top (1).
Shape Sack(const std::function<float(float)>& girth, const std::function<Color(Vec3)>& paint) {
    // The outline runs from the bottom to the top and has a point on the axis at each end, which
    // closes the sack.
    Outline profile{{0, kBottom - 0.3f}, {girth(0) * 0.7f, kBottom - 0.22f}};
    // Fourteen bands need fifteen rings, hence `<=`.
    for (int row = 0; row <= kRows; ++row) {
        const float along = float(row) / kRows;
        profile.emplace_back(girth(along), Lerp(kBottom, kTop, along));
    }
    profile.insert(profile.end(), {{girth(1) * 0.7f, kTop + 0.22f}, {0, kTop + 0.3f}});
    // Three rods spread from the hook to 0.8 of the top radius, so they meet the sack within its
    // rounded shoulder.
    return Lathe(profile, kWhite, kSides).PaintedFaces(paint) +
           Rod({0, 0, 0}, {0, kTop, girth(1) * 0.8f}, 0.07f, kSteel, 5).Ring(3);
}

Shape HeavyBag() {
    return Sack([](float) { return 1.35f; },
                [](Vec3 at) {
                    // The sack is 5.9 long, so the pale band from 0.28 to 0.43 lies between about
                    // -5.95 and -5.06.
                    const float along = InverseLerp(kBottom, kTop, at.y);
                    if (along < 0.07f || along > 0.93f) return kNavy;
                    return along > 0.28f && along < 0.43f ? kPanel : kDanger;
                });
}

Shape Pineapple() {
    const auto girth = [](float along) { return 1.15f + 0.65f * std::sin(along * kPi); };
    const auto scales = [](Vec3 at) {
        // One scale for each face, coloured like a chequerboard. The number of sides has to be
        // even, or two scales of one colour would meet where the angle wraps round.
        const int row = int(InverseLerp(kBottom, kTop, at.y) * kRows);
        const int column = int((std::atan2(at.x, at.z) / (2 * kPi) + 0.5f) * kSides);
        return (row + column) % 2 ? kCoin : kOrange;
    };
    const Shape leaf = Cone(0.38f, 2.1f, kGo, 5);
    // It glares between the fighter and the camera, which is to its left.
    const Shape eye = Sphere(0.42f, kWhite) + Sphere(0.2f, kInk).At(0, -0.03f, 0.3f) +
                      Capsule({-0.4f, 0.28f, 0.25f}, {0.4f, 0.58f, 0.1f}, 0.11f, kInk);
    const Shape face = eye.At(0.52f, -2.9f, 1.3f).MirroredX();
    return Sack(girth, scales) +
           (leaf.Turned(50, 0, 0).Ring(7, 0.5f) + leaf.Turned(20, 0, 0).Ring(4, 0.3f)).Up(kTop) +
           face.Turned(-45);
}

// Caves the side that faces the fighter in, and lets the stuffing bulge elsewhere.
Vec3 Dent(Vec3 at) {
    // A bell curve about `kDentHeight`: 1 at that height, about 0.37 at 1.3 above or below it, and
    // next to nothing at the ends, so the hook and the rods barely move.
    const float nearness = std::exp(-std::pow((at.y - kDentHeight) / 1.3f, 2.0f));
    // This is an offset, not a new position. On the heavy bag at the height of the dent, the front
    // at z 1.35 goes back by 0.3 + 0.81 = 1.11, the back by only 0.3, and the sides move out by
    // about 0.19.
    return Vec3{at.x * 0.14f, 0, -0.3f - 0.6f * std::max(at.z, 0.0f)} * nearness;
}

void AddBag(Model& model, const char* name, const Shape& shape) {
    // The reference points into `model.meshes`, so it must not be used after another node with a
    // shape is added, which may move the meshes.
    Mesh& mesh = model.meshes[model.nodes[AddNode(model, name, shape)].mesh];
    // Shape 0 is muscle on everybody, and a bag has none.
    mesh.blendShapes = {{"Muscle", std::vector<Vec3>(mesh.positions.size(), Vec3{0})}, {"Dent"}};
    // One offset for each vertex, in the order of the positions. "Dent" has to stay second, as
    // index 1 is filled here.
    for (Vec3 position : mesh.positions) mesh.blendShapes[1].positions.push_back(Dent(position));
}

// Behind the bag, seen from the fighter.
Shape Gallows() {
    constexpr float kReach = 3.3f;
    const Shape post = Box({0.7f, kBagHookHeight + 0.6f, 0.7f}, kNavy) +
                       Box({1.2f, 3.4f, 1.2f}, kCoin, 0.3f) + Cylinder(1.3f, 0.35f, kIron, 12, 0.1f) +
                       Rod({0, kBagHookHeight - 1.8f, 0}, {0, kBagHookHeight, 1.8f}, 0.18f, kSteel);
    // The beam is centred between post and hook and runs from z -3.8 to 0.5, a little past each.
    // Its top is level with the top of the post.
    return post.At(0, 0, -kReach) + Box({0.7f, 0.6f, kReach + 1}, kPlayer).At(0, kBagHookHeight, -kReach / 2);
}

Model Bags() {
    Model model;
    AddBag(model, "HeavyBag", HeavyBag());
    AddBag(model, "Pineapple", Pineapple());
    // The gallows' origin is on the ground right below the hook, so turning it swings the post
    // round and leaves the hook in place. The bags start at the hook instead, so they meet it only
    // when raised by `kBagHookHeight`.
    AddNode(model, "Gallows", Gallows().Turned(-50));
    return model;
}

Model Corner() {
    Scenery corner{{-24, -24}, {24, 24}, {.sunDirection = kBagCornerSun}};
    corner.SetViewpoints({{-30, 1, -70}, {30, 40, 0}});
    corner += Lawn({110, 110}) + Surroundings({110, 110}, 400) +
              Paving({34, 44}, Rgb(0x8F9BE8), 3.2f).At(0, 0, -8) + Mat({15, 9}, kTeal);
    // The boombox stands on the crate: it shares its x and z, and its height of 2.6 is the crate's
    // size. Move the two together.
    corner += DumbbellRack().Scaled(0.8f).At(-6.5f, 0, 10.5f) + TyreStack(3).At(10, 0, 10) +
              Crate(2.6f).Turned(12).At(3, 0, 11) + Boombox().Scaled(0.8f).At(3, 2.6f, 11) +
              GymBall(kOrange).At(-11, 0, 6) + Kettlebell(kVideo).At(-2.5f, 0, 7) +
              WaterBottle().At(4.6f, 0, -6.4f) + PlateStack(3).At(9, 0, -3);
    corner += PicketFence(70).At(0, 0, 15) + StreetLamp().At(13, 0, 17).MirroredX() +
              Bunting({-13, kLampHook, 17}, {13, kLampHook, 17}) + FloweringBush(1).At(7, 0, 18).MirroredX();
    corner += Shop("BOXING", kDanger).At(-3, 0, 62) + House(3).At(-26, 0, 63) + House(8).At(20, 0, 63);
    corner += RoundTree(2).At(-17, 0, 26) + FruitTree(5).At(18, 0, 27) + Hill(70, 26).At(-45, 0, 130) +
              Hill(80, 32).At(55, 0, 150) + Cloud(1).At(-26, 52, 150) + Cloud(4).At(34, 66, 170);
    return corner.Bake();
}

const Recipe kBags{"models/punching_bags.glb", Bags};
const Recipe kCorner{"models/stages/bag_corner.glb", Corner};

}  // namespace
}  // namespace brawn::art
