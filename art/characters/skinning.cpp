#include "art/characters/skinning.h"

#include "art/kit/sdf_mesh.h"

namespace brawn::art {
namespace {

/// Rises from 0 to 1 as `value` passes `joint`, over `reach` either way.
float Past(float value, float joint, float reach) {
    return glm::smoothstep(joint - reach, joint + reach, value);
}

/// Starting from the hips, each bone takes its share of its parent's weight.
BoneWeights Weigh(Vec3 point, float armShare, const Anatomy& anatomy) {
    BoneWeights weights{};
    const auto pass = [&](Bone from, Bone to, float share) {
        weights[to] += weights[from] * share;
        weights[from] *= 1 - share;
    };
    const auto side = [&](Bone right) { return point.x < 0 ? Opposite(right) : right; };
    const auto passOnSide = [&](Bone from, Bone to, float share) { pass(side(from), side(to), share); };
    const float out = std::abs(point.x);
    weights[Hips] = 1 - armShare;
    weights[side(RightArm)] = armShare;

    // The hip folds along the groin, which climbs outward. A belly in front of it stays with the trunk.
    const float groin = 0.715f + 0.42f * std::min(out, 0.2f) - 0.8f * std::max(point.z - 0.13f, 0.0f);
    const float legShare = 1 - Past(point.y, groin, 0.095f);
    const float rightShare = Past(point.x, 0, 0.035f);
    weights[RightThigh] = weights[Hips] * legShare * rightShare;
    weights[LeftThigh] = weights[Hips] * legShare * (1 - rightShare);
    weights[Hips] *= 1 - legShare;
    passOnSide(RightThigh, RightShin, 1 - Past(point.y, Bones()[RightShin].position.y, 0.065f));
    passOnSide(RightShin, RightFoot, 1 - Past(point.y, 0.15f, 0.04f));
    passOnSide(RightFoot, RightToes, Past(point.z, Bones()[RightToes].position.z, 0.04f));

    pass(Hips, Spine, Past(point.y, Bones()[Spine].position.y, 0.08f));
    pass(Spine, Chest, Past(point.y, Bones()[Chest].position.y - 0.02f, 0.09f));
    pass(Chest, Neck, Past(point.y, 1.47f, 0.06f) * (1 - Past(out, 0.12f, 0.05f)));
    pass(Neck, Head, Past(point.y, 1.56f, 0.04f));
    passOnSide(Chest, RightShoulder, Past(out, 0.17f, 0.1f) * Past(point.y, 1.26f, 0.12f));

    const Vec3 inArm = ToArm(point);
    passOnSide(RightArm, RightForeArm, Past(inArm.x, kElbowAlong, 0.055f));
    passOnSide(RightForeArm, RightHand, Past(inArm.x, kWristAlong + 0.005f, 0.025f));
    passOnSide(RightHand, RightThumb, Past(anatomy.arm(inArm) - anatomy.thumb(inArm), 0.006f, 0.018f));
    passOnSide(RightHand, RightFingers, Past(inArm.x, kKnucklesAlong, 0.018f));
    passOnSide(RightFingers, RightFingerTips, Past(inArm.x, kFingerMiddleAlong, 0.016f));
    return weights;
}

}  // namespace

std::vector<BoneWeights> WeighToBones(const Mesh& surface, const Anatomy& anatomy) {
    // Where the arm ends depends on the muscles, not on a plane; spreading it along the surface keeps the
    // arm from dragging the ribs that are merely close to it.
    std::vector<float> armShares;
    for (const Vec3 point : surface.positions) {
        const Vec3 right{std::abs(point.x), point.y, point.z};
        const float trunk = std::min(anatomy.torso(right), anatomy.leg(right));
        armShares.push_back(Past(trunk - anatomy.arm(ToArm(point)), 0.005f, 0.035f));
    }
    const auto neighbours = sdf::Neighbours(surface);
    for (int pass = 0; pass < 8; ++pass) sdf::Diffuse(armShares, neighbours, 0.7f);

    std::vector<BoneWeights> weights;
    for (std::size_t i = 0; i < armShares.size(); ++i)
        weights.push_back(Weigh(surface.positions[i], armShares[i], anatomy));
    return weights;
}

Model BoundSkeleton() {
    Model model = SkeletonModel();
    for (int right = RightArm; right <= RightThumb; ++right) {
        for (const bool isRight : {true, false}) {
            const Vec3 shoulder = Bones()[isRight ? RightArm : LeftArm].position;
            const Quat lower = Euler(0, 0, isRight ? -kArmLift : kArmLift);
            model.joints[isRight ? right : Opposite(Bone(right))].inverseBind *=
                Transform{shoulder - lower * shoulder, lower}.Matrix();
        }
    }
    return model;
}

}  // namespace brawn::art
