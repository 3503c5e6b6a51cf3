// The parts of the sets that move or come and go. Each faces -z about its own pivot.

#include "art/kit/recipe.h"
#include "art/town/sets/set_parts.h"

namespace brawn::art::sets {
namespace {

/// Its lid is a child that turns about x, on the hinge.
void AddChest(Model& model) {
    constexpr Vec3 kSize{4.4f, 2.1f, 2.8f};
    constexpr float kHalfDepth = kSize.z / 2;
    constexpr Color kPlanks = Rgb(0xB85C38);
    const Shape box =
        Box(kSize, kPlanks) + Block({0.5f, kSize.y, kSize.z + 0.15f}, kCoin).At(1.5f, 0, 0).MirroredX() +
        Box({kSize.x + 0.2f, 0.35f, kSize.z + 0.2f}, kCoin, 0.1f).Repeated(2, {0, 1.75f, 0}).Up(0.88f) +
        Dome(1.1f, Lighter(kCoin, 0.2f), 8).Scaled(1.6f, 0.6f, 1).Up(kSize.y);
    // Half an ellipse, `radius` wide to either side and 0.85 of that high, in six segments.
    // Extrude gives it length along z, and the quarter turn lays that along x, the chest's width.
    const auto vault = [](float radius, float length, Color color) {
        Outline arc;
        for (int i = 0; i <= 6; ++i)
            arc.push_back(radius * Vec2{std::cos(kPi * i / 6), 0.85f * std::sin(kPi * i / 6)});
        return Extrude(arc, length, color).Turned(90);
    };
    const Shape lock = Box({0.9f, 1.1f, 0.3f}, kSteel, 0.12f) + Roundel(0.18f, kInk, 6).At(0, 0.5f, -0.17f);
    // The gold bands have a radius 0.1 larger than the lid, so they stand proud of it. The lock
    // starts 0.65 below the lid's edge and hangs over the front of the box.
    const Shape lid = vault(kHalfDepth, kSize.x, Lighter(kPlanks, 0.12f)) +
                      vault(kHalfDepth + 0.1f, 0.5f, kCoin).At(1.5f, 0, 0).MirroredX() +
                      lock.At(0, -0.65f, -kHalfDepth - 0.15f);
    // The lid is shifted 1.4 toward -z and its node sits 1.4 toward +z, at the top of the box.
    // Closed, the two cancel out, and the node's origin lies on the back edge, where the lid has
    // to turn. The inner AddNode makes the parent first.
    AddNode(model, "Lid", lid.At(0, 0, -kHalfDepth), {Vec3{0, kSize.y, kHalfDepth}},
            AddNode(model, "Chest", box));
}

/// A golden dancer in a crouch, hands on knees, seen from the side.
Shape Statue() {
    const Vec3 hip{0.9f, 2.7f, 0}, shoulder{-0.9f, 3.8f, 0}, knee{-0.5f, 1.7f, 0.8f}, ankle{0.3f, 0.3f, 0.8f};
    // One leg, foot, buttock and arm on the +z side. MirroredZ adds the other half, while the
    // torso, head and band lie on the middle plane and are added once.
    const Shape side =
        Capsule(hip + Vec3{0, 0, 0.4f}, knee, 0.5f, kCoin, 6) + Capsule(knee, ankle, 0.36f, kCoin, 6) +
        Box({1.2f, 0.45f, 0.65f}, kCoin).At(0, 0, 0.8f) + Sphere(0.78f, kCoin, 8).At(1.15f, 2.8f, 0.4f) +
        Capsule(shoulder + Vec3{0, 0, 0.8f}, knee + Vec3{-0.2f, 0.4f, 0.1f}, 0.28f, kCoin, 6);
    const Shape dancer = side.MirroredZ() + Capsule(hip, shoulder, 0.72f, kCoin) +
                         Sphere(0.72f, kCoin).At(-1.5f, 4.9f, 0) +
                         Torus(0.68f, 0.14f, kPink, 10, 4).At(-1.5f, 5.15f, 0);
    return Cylinder(2, 0.5f, kInk, 12, 0.15f) + Cylinder(1.6f, 2, kPanel, 12) +
           Cylinder(1.9f, 0.4f, kPink, 12, 0.12f).Up(1.8f) + dancer.Up(2.2f);
}

/// Closes a gate of that width.
Shape Barrier(float width) {
    const Shape plank = Block({width, 1, 0.3f}, kPanel) +
                        Stripes({width, 1}, 11, {kDanger, kPanel}).Upright().At(0, 0.5f, -0.18f).MirroredZ();
    const Shape post =
        Box({0.7f, 4.2f, 0.7f}, kIron) + Box({1, 0.4f, 2.4f}, kIron) + Sphere(0.5f, kOrange, 8).Up(4.5f);
    const Shape padlock = Box({1.9f, 1.6f, 0.8f}, kCoin, 0.25f) +
                          Torus(0.58f, 0.17f, kSteel, 10, 5).Upright().Up(1.7f) +
                          Roundel(0.25f, kInk, 8).At(0, 0.8f, -0.43f).MirroredZ();
    // The solid is 9 high, well above the posts, which end near 5, so the gate can't be jumped at
    // plank height.
    return (plank.Up(1) + plank.Up(2.7f) + post.At(width / 2 - 0.5f, 0, 0).MirroredX() + padlock.Up(1.7f))
        .Solid({width, 9, 1});
}

// The puck is divided by kHammerTowerScale as its last step, so its offset shrinks along with its
// size. Once scaled up with the tower, it is back at x -1.05, on the rail.
Model BuildProps() {
    Model model;
    AddNode(model, "Bag", PunchingBag());
    AddChest(model);
    // In the units of the tower, whose rail it rides.
    AddNode(
        model, "Puck",
        Sphere(0.55f, kDanger).Scaled(1, 0.75f, 1).At(-1.05f, 0, -0.4f).Scaled(1 / town::kHammerTowerScale));
    AddNode(model, "Statue", Statue());
    // A plot's size.y runs across a set once it has been turned to the camera, as in FloorSize, so
    // it is the gate's width here.
    AddNode(model, "FarmBarrier", Barrier(town::kFarmGate.size.y));
    return model;
}

const Recipe kProps{"models/town_props.glb", BuildProps};

}  // namespace
}  // namespace brawn::art::sets
