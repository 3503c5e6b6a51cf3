/*
 * Blends weighted clips into one pose and writes it to the bones late. `Begin` drops the old
 * shares and marks the adopted bones, `Add` records a share and binds its clip to bones by name on
 * first use, and `ResolvePose` blends and writes once per description. Bindings and `root_` refer
 * to bones by index, so `bones_` only grows until `Release` empties it together with them.
 */
#include "engine/animation/pose_mixer.h"

#include "engine/animation/clip_sampling.h"
#include "engine/animation/motion.h"

namespace brawn {
namespace {

// Nearest first, so that the bones of somebody who is being carried never stand in for the carrier's.
std::vector<GameObject*> DescendantsByDepth(const GameObject& owner) {
    // The list is its own queue, which makes the walk breadth first. It goes by index because
    // `push_back` may move the elements.
    std::vector<GameObject*> found = owner.Children();
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (int child = 0; child < found[i]->ChildCount(); ++child) found.push_back(&found[i]->Child(child));
    }
    return found;
}

// `bone` must lie below `owner`, or the walk up would never meet its end. The owner's own name is
// not compared.
bool IsInMask(const GameObject& bone, const GameObject& owner, const BoneMask& mask) {
    for (const GameObject* above = &bone; above != &owner; above = above->Parent()) {
        if (std::ranges::count(mask, above->name) > 0) return true;
    }
    return mask.empty();
}

Transform Mixed(const Transform& from, const Transform& to, float t) {
    return {Lerp(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
            Lerp(from.scale, to.scale, t)};
}

}  // namespace

void PoseMixer::Begin(const Transform& rootTravel) {
    shares_.clear();
    rootTravel_ = rootTravel;
    // While a pose is pending nobody has read a bone, so they are all still marked.
    if (std::exchange(pending_, true)) return;
    for (const Bone& bone : bones_) {
        if (bone.object) bone.object->InvalidateTransform();
    }
}

void PoseMixer::Add(GameObject& owner, const std::shared_ptr<const Clip>& clip, float time, float weight,
                    int layer, const BoneMask& mask) {
    // A share without weight is dropped, which keeps the sum that `Blend` divides by above 0. A
    // null clip still takes its share, with -1 for a binding.
    if (weight > 0) shares_.push_back({clip ? Bind(owner, clip, mask) : -1, time, weight, layer});
}

int PoseMixer::Bind(GameObject& owner, const std::shared_ptr<const Clip>& clip, const BoneMask& mask) {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        // The names are looked up once for each pair of clip and mask. The owner is not part of
        // the match, so the bindings hold for one owner until `ForgetClips`.
        if (bindings_[i].clip == clip && bindings_[i].mask == mask) return static_cast<int>(i);
    }
    // Adopting reads the bones, which must not set off the half-described pose.
    const bool wasPending = std::exchange(pending_, false);
    Binding binding{clip, mask};
    const std::vector<GameObject*> candidates = DescendantsByDepth(owner);
    for (const Clip::Track& track : clip->tracks) {
        const auto found = std::ranges::find(candidates, track.node, &GameObject::name);
        if (found != candidates.end() && IsInMask(**found, owner, mask)) {
            binding.tracks.emplace_back(&track, Adopt(**found, track));
        }
    }
    pending_ = wasPending;
    bindings_.push_back(std::move(binding));
    return static_cast<int>(bindings_.size()) - 1;
}

int PoseMixer::Adopt(GameObject& object, const Clip::Track& track) {
    auto bone = std::ranges::find(bones_, Ref<GameObject>{object}, &Bone::object);
    if (bone == bones_.end()) bone = bones_.insert(bone, {object});
    const Transform local = object.Local();
    // Rest is taken only while no clip has keyed that part, since afterwards the bone may hold an
    // animated value. If one clip keys rotation and a later one position, the rest position is
    // read when the later one is bound. The flags must therefore be set after these reads.
    if (!bone->position) bone->rest.position = local.position;
    if (!bone->rotation) bone->rest.rotation = local.rotation;
    if (!bone->scale) bone->rest.scale = local.scale;
    bone->position |= !track.position.times.empty();
    bone->rotation |= !track.rotation.times.empty();
    bone->scale |= !track.scale.times.empty();
    object.SetPoseDriver(this);
    object.InvalidateTransform();

    const int index = static_cast<int>(bone - bones_.begin());
    if (track.node == kRootBone) root_ = index;
    return index;
}

void PoseMixer::ForgetClips() {
    // A pending pose still needs the shares and bindings, so it is written before they go.
    ResolvePose();
    shares_.clear();
    bindings_.clear();
}

void PoseMixer::Release() {
    ForgetClips();
    for (const Bone& bone : bones_) {
        // The bones hold a plain pointer to this mixer, and the destructor relies on this to take
        // it back.
        if (bone.object) bone.object->SetPoseDriver(nullptr);
    }
    bones_.clear();
    root_ = -1;
}

std::vector<Transform> PoseMixer::Blend() const {
    std::vector<Transform> pose;
    pose.reserve(bones_.size());
    for (const Bone& bone : bones_) pose.push_back(bone.rest);

    std::vector<Transform> below;
    std::vector<Transform> sampled;
    int layer = -1;
    float layerWeight = 0;
    for (const Share& share : shares_) {
        // -1 matches no layer counted from 0, so the first share also takes a snapshot, of the
        // rest pose. Shares of one layer must arrive together: a layer that came back later would
        // start a new sum on top of the others.
        if (std::exchange(layer, share.layer) != share.layer) {
            below = pose;
            layerWeight = 0;
        }
        sampled = below;
        if (share.binding >= 0) {
            for (const auto& [track, bone] : bindings_[share.binding].tracks) {
                sampled[bone] = Sample(*track, share.time, below[bone]);
            }
        }
        layerWeight += share.weight;
        // This is a running average. Weights 1, 1 and 2 give `t` = 1, 0.5 and 0.5, which leaves
        // shares of 0.25, 0.25 and 0.5. The first share of a layer replaces the pose outright,
        // whatever its weight.
        const float t = share.weight / layerWeight;
        for (std::size_t i = 0; i < pose.size(); ++i)
            pose[i] = t < 1 ? Mixed(pose[i], sampled[i], t) : sampled[i];
    }
    if (root_ >= 0) {
        // The blended position and rotation of the root are replaced, so the clips' own root
        // movement shows only through `rootTravel_`. Its scale stays blended.
        pose[root_].position = bones_[root_].rest.position + rootTravel_.position;
        pose[root_].rotation = rootTravel_.rotation * bones_[root_].rest.rotation;
    }
    return pose;
}

void PoseMixer::ResolvePose() {
    // The flag is cleared before any bone is touched, so a nested call returns at once.
    if (!std::exchange(pending_, false)) return;
    const std::vector<Transform> pose = Blend();
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Bone& bone = bones_[i];
        // A bone whose object is gone keeps its slot, because the indices of the others count on
        // it.
        if (!bone.object) continue;
        const Transform& local = bone.object->Local();
        bone.object->SetLocal({bone.position ? pose[i].position : local.position,
                               bone.rotation ? pose[i].rotation : local.rotation,
                               bone.scale ? pose[i].scale : local.scale});
    }
}

}  // namespace brawn
