/*
 * Models a body as a signed distance field of blended ellipsoids and limbs. Only the half at +x is
 * shaped; evaluating a point folds it to that side first, so one arm and one leg serve for both.
 * Torso and leg are written in body space, arm and thumb in a space that runs along the arm, and
 * ToArm leads from the one to the other. The constructor picks the proportions for a body type,
 * and the call operator blends the parts into one distance.
 */
#include "art/characters/anatomy.h"

#include "art/kit/skeleton.h"

namespace brawn::art {
namespace {

using namespace sdf;

const float kArmSlope = glm::radians(45 - kArmLift);
// Points outwards and down along the arm. Together with kAboveArm and the body's z it forms a set
// of unit axes at right angles, so converting to arm space keeps distances true.
const Vec3 kAlongArm{std::cos(kArmSlope), -std::sin(kArmSlope), 0};
const Vec3 kAboveArm{std::sin(kArmSlope), std::cos(kArmSlope), 0};

Vec3 ArmOrigin() {
    // Depth is dropped, so z means the same in arm space as in body space.
    return Bones()[RightArm].position * Vec3{1, 1, 0};
}

/// Picks a measure between its lanky and its huge value.
struct Build {
    float muscle;
    /// Added to every fillet: fat hides the creases between muscles.
    float softness = 0;

    float operator()(float lanky, float huge) const { return Lerp(lanky, huge, muscle); }
    Vec3 operator()(Vec3 lanky, Vec3 huge) const { return Lerp(lanky, huge, muscle); }
    // Creases sharpen with muscle, from a fillet of 0.03 down to 0.014. Softness comes on top:
    // muscle 0.5 with softness 0.06 gives 0.082. Parts joined with a literal width do not feel it.
    float Crease() const { return Lerp(0.03f, 0.014f, muscle) + softness; }
};

// Parts on the midline are centred at x 0. Paired ones, such as the lats and the seat, appear
// once, at +x, and the fold supplies their twins.
Clay Trunk(Build m) {
    Clay trunk;
    trunk.Add(Ellipsoid({0, 0.83f, -0.005f}, m({0.142f, 0.115f, 0.1f}, {0.168f, 0.125f, 0.125f})))
        .Add(Ellipsoid({0, 1.0f, 0}, m({0.134f, 0.22f, 0.094f}, {0.165f, 0.22f, 0.118f})), 0.04f)
        .Add(Ellipsoid({0, 1.23f, -0.005f}, m({0.186f, 0.185f, 0.11f}, {0.245f, 0.2f, 0.165f})), 0.05f)
        // Collarbone, neck, and the slope between them.
        .Add(Limb({0, 1.33f, -0.015f}, m(0.082f, 0.09f), m({0.18f, 1.315f, -0.012f}, {0.2f, 1.325f, -0.012f}),
                  m(0.058f, 0.085f)),
             0.05f)
        .Add(Limb({0, 1.36f, -0.025f}, m(0.06f, 0.115f), {0, 1.57f, -0.01f}, m(0.056f, 0.1f)), 0.03f)
        .Add(Limb(m({0.02f, 1.42f, -0.03f}, {0.05f, 1.47f, -0.06f}), m(0.025f, 0.075f),
                  m({0.17f, 1.355f, -0.02f}, {0.21f, 1.4f, -0.04f}), m(0.025f, 0.06f)),
             0.025f)
        // Lats, shoulder blades, the ropes beside the spine, and the seat.
        .Add(Ellipsoid(m({0.135f, 1.22f, -0.02f}, {0.19f, 1.185f, -0.05f}),
                       m({0.055f, 0.135f, 0.062f}, {0.1f, 0.205f, 0.11f}), {0, 0, -27}),
             0.03f)
        .Add(Ellipsoid(m({0.07f, 1.3f, -0.05f}, {0.115f, 1.32f, -0.125f}),
                       m({0.05f, 0.07f, 0.035f}, {0.12f, 0.125f, 0.085f})),
             m.Crease())
        .Add(Ellipsoid(m({0.03f, 1.05f, -0.035f}, {0.048f, 1.06f, -0.092f}),
                       m({0.03f, 0.12f, 0.03f}, {0.052f, 0.16f, 0.055f})),
             m.Crease())
        .Add(Ellipsoid(m({0.068f, 0.79f, -0.03f}, {0.078f, 0.79f, -0.055f}), Vec3{m(0.072f, 0.098f)}), 0.03f);
    return trunk;
}

void AddChest(Clay& torso, Build m) {
    // One side of the chest. In the heavy build it is added after the belly, so it blends into
    // that too.
    torso.Add(Ellipsoid(m({0.07f, 1.28f, 0.05f}, {0.124f, 1.288f, 0.122f}),
                        m({0.06f, 0.055f, 0.035f}, {0.148f, 0.11f, 0.098f}), {-12, 12, 8}),
              m.Crease());
}

void AddAbs(Clay& torso, Build m) {
    // A row holds its height and the depth it reaches when huge; a lanky row lies at 0.035
    // whatever its height. At muscle 0.5 the middle row comes to 0.071.
    for (const Vec2 row : {Vec2{1.135f, 0.125f}, Vec2{1.06f, 0.107f}, Vec2{0.985f, 0.096f}}) {
        torso.Add(Ellipsoid(m({0.028f, row.x, 0.035f}, {0.047f, row.x, row.y}),
                            m({0.03f, 0.03f, 0.025f}, {0.055f, 0.044f, 0.045f})),
                  m.Crease());
    }
}

// Works in arm space: x runs from shoulder to fingertips, y above the arm, z forward. `hand`
// scales the wrist, the palm and the fingers, but not how far along the arm they sit.
Clay Arm(Build m, float hand) {
    const Vec3 elbow{kElbowAlong, 0, -0.03f}, wrist{kWristAlong, 0, 0};
    Clay arm;
    // A lanky arm hangs from inside its joint, which narrows the shoulders without moving a bone.
    arm.Add(Limb(m({-0.025f, -0.022f, -0.01f}, {0, 0, -0.01f}), m(0.064f, 0.085f), elbow, m(0.046f, 0.07f)))
        .Add(Limb(elbow, m(0.044f, 0.072f), wrist, m(0.04f, 0.058f) * hand), 0.01f)
        // Biceps, triceps, the cap of the shoulder, and the forearm.
        .Add(Ellipsoid(m({0.15f, -0.018f, -0.005f}, {0.178f, 0.018f, 0.055f}),
                       m({0.08f, 0.042f, 0.044f}, {0.106f, 0.102f, 0.104f})),
             m.Crease())
        .Add(Ellipsoid(m({0.15f, 0, -0.03f}, {0.165f, 0.015f, -0.078f}),
                       m({0.07f, 0.028f, 0.028f}, {0.115f, 0.088f, 0.082f})),
             m.Crease())
        .Add(Ellipsoid(m({-0.015f, -0.022f, -0.01f}, {0.03f, 0.05f, -0.01f}),
                       m({0.085f, 0.064f, 0.07f}, {0.14f, 0.128f, 0.142f})),
             m.Crease())
        .Add(Ellipsoid(m({0.39f, 0, -0.018f}, {0.39f, 0.008f, -0.018f}),
                       m({0.1f, 0.044f, 0.046f}, {0.125f, 0.097f, 0.102f})),
             0.025f)
        .Add(RoundBox({0.625f, 0, 0}, {0.066f, m(0.035f, 0.043f) * hand, 0.074f * hand}, 0.032f * hand),
             0.03f);

    // The fingers touch: they bend as one, and a fist shows no holes.
    Clay fingers;
    const float lengths[] = {0.098f, 0.116f, 0.122f, 0.114f};
    for (int i = 0; i < 4; ++i) {
        // Centres the four fingers on the hand, at -1.5, -0.5, 0.5 and 1.5 spacings. The shortest
        // comes first and so lies at the back.
        const float z = (float(i) - 1.5f) * kFingerSpacing * hand;
        fingers.Add(Limb({kKnucklesAlong, 0.006f, z}, m(0.026f, 0.029f) * hand,
                         {kKnucklesAlong + lengths[i] * hand, 0, z}, m(0.0225f, 0.024f) * hand));
    }
    // The fingers are joined to each other first, without a fillet, and blend into the palm as one
    // piece.
    arm.Add(fingers, 0.012f);
    return arm;
}

Clay Leg(Build m) {
    // Knee and ankle follow the skeleton, but the muscles and the shoe have fixed coordinates. If
    // those bones move, the rest must be moved by hand.
    const Vec3 knee = Bones()[RightShin].position, ankle = Bones()[RightFoot].position;
    Clay shoe;
    // The sole is cut flat at 0.004 before the shoe joins the leg, so the cut affects the shoe
    // alone.
    shoe.Add(Ellipsoid({0.17f, 0.035f, 0.105f}, {0.088f, 0.078f, 0.135f}))
        .Add(Limb({0.17f, 0.04f, -0.025f}, 0.074f, {0.17f, 0.1f, -0.012f}, 0.066f), 0.05f)
        .Carve(HalfSpace({0, 0.004f, 0}, kUp), 0.012f);
    Clay leg;
    leg.Add(Limb(m({0.09f, 0.77f, 0}, {0.108f, 0.76f, 0}), m(0.068f, 0.092f), knee, m(0.05f, 0.08f)))
        .Add(Limb(knee, m(0.052f, 0.08f), ankle, m(0.042f, 0.06f)), 0.01f)
        // The thigh's outer sweep, front, teardrop and back, then the calf.
        .Add(Ellipsoid(m({0.135f, 0.62f, 0.005f}, {0.174f, 0.61f, 0.01f}),
                       m({0.035f, 0.1f, 0.035f}, {0.09f, 0.17f, 0.106f})),
             0.03f)
        .Add(Ellipsoid(m({0.13f, 0.62f, 0.015f}, {0.142f, 0.615f, 0.065f}),
                       m({0.035f, 0.1f, 0.035f}, {0.085f, 0.15f, 0.088f})),
             m.Crease())
        .Add(Ellipsoid(m({0.135f, 0.53f, 0.02f}, {0.108f, 0.54f, 0.045f}),
                       m({0.025f, 0.05f, 0.025f}, {0.058f, 0.08f, 0.064f})),
             m.Crease())
        .Add(Ellipsoid(m({0.13f, 0.62f, -0.005f}, {0.145f, 0.62f, -0.04f}),
                       m({0.035f, 0.1f, 0.035f}, {0.088f, 0.14f, 0.085f})),
             0.03f)
        .Add(Ellipsoid(m({0.157f, 0.32f, -0.008f}, {0.164f, 0.32f, -0.032f}),
                       m({0.046f, 0.08f, 0.048f}, {0.098f, 0.115f, 0.098f})),
             0.025f)
        .Add(shoe, 0.012f);
    return leg;
}

}  // namespace

Vec3 ToArm(Vec3 point) {
    // Taking the absolute x makes left and right arms share one space: x -0.5 and 0.5 give the
    // same result.
    const Vec3 offset = Vec3{std::abs(point.x), point.y, point.z} - ArmOrigin();
    return {glm::dot(offset, kAlongArm), glm::dot(offset, kAboveArm), point.z};
}

Vec3 FromArm(Vec3 point) {
    // Leads back to the arm at +x only; a point that came from the other side returns as its
    // mirror image.
    return ArmOrigin() + kAlongArm * point.x + kAboveArm * point.y + kForward * point.z;
}

Anatomy::Anatomy(BodyType type, float growth) {
    // The fighter uses growth as its muscle directly. The others map it to a range for each part:
    // at growth 0.5 the heavy trunk gets 0.825 and the woman's 0.175.
    const Build m{growth};
    float hand = 1;
    switch (type) {
        case BodyType::Fighter:
            torso = Trunk(m);
            AddChest(torso, m);
            AddAbs(torso, m);
            arm = Arm(m, hand);
            leg = Leg(m);
            break;
        case BodyType::Heavy:
            torso = Trunk({m(0.7f, 0.95f), 0.06f});
            torso.Add(Ellipsoid({0, 1.0f, 0.04f}, m({0.32f, 0.26f, 0.29f}, {0.35f, 0.27f, 0.32f})), 0.08f);
            AddChest(torso, {m(0.9f, 1.08f), 0.04f});
            arm = Arm({m(0.6f, 0.9f), 0.06f}, hand);
            arm.Add(Limb({0.05f, 0.02f, -0.01f}, m(0.115f, 0.125f), {0.46f, 0, -0.01f}, m(0.07f, 0.078f)),
                    0.02f);
            leg = Leg({m(0.85f, 1.05f), 0.05f});
            leg.Add(Limb({0.165f, 0.74f, 0}, m(0.145f, 0.155f), {0.165f, 0.3f, -0.01f}, m(0.085f, 0.092f)),
                    0.03f);
            break;
        case BodyType::Woman:
            // Has to be set before Arm is called, and the thumb below reads it as well, so palm,
            // fingers and thumb shrink together.
            hand = 0.8f;
            torso = Trunk({m(0, 0.35f), 0.01f});
            torso
                .Add(Ellipsoid({0.075f, 0.8f, -0.025f}, m({0.105f, 0.115f, 0.11f}, {0.12f, 0.12f, 0.125f})),
                     0.05f)
                .Add(Ellipsoid(m({0.052f, 1.24f, 0.07f}, {0.068f, 1.245f, 0.1f}), {0.078f, 0.068f, 0.07f}),
                     0.04f);
            AddAbs(torso, {m(0, 0.5f)});
            arm = Arm({m(0.05f, 0.45f), 0.015f}, hand);
            leg = Leg({m(0.3f, 0.7f), 0.04f});
            break;
    }
    // Kept apart from the arm, though in the same space, and blended in at evaluation.
    thumb.Add(Horn({0.595f, -0.014f, 0.045f * hand}, 0.034f * hand, {0.615f, -0.04f, 0.1f * hand},
                   {0.672f, -0.058f, 0.106f * hand}, 0.024f * hand));
}

float Anatomy::operator()(Vec3 point) const {
    // Rounding the mirror's fold keeps a knife edge out of the spine and the breastbone.
    point.x = std::sqrt(point.x * point.x + 2e-5f);
    const Vec3 inArm = ToArm(point);
    const float upper = SmoothMin(torso(point), SmoothMin(arm(inArm), thumb(inArm), 0.015f), 0.016f);
    // The leg is skipped higher up, which saves work. Its tallest piece, the heavy thigh, ends
    // near 0.9, so at 1.05 it is much further away than the fillet of 0.025 reaches.
    return point.y > 1.05f ? upper : SmoothMin(upper, leg(point), 0.025f);
}

}  // namespace brawn::art
