#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/model.h"
#include "engine/scene/game_object.h"

namespace brawn {

/// The bones that a layer moves: these and all below them. Empty means every bone.
using BoneMask = std::vector<std::string>;

/// Blends clips onto the bones below an object. Describing a pose is cheap; it is only worked out when a bone
/// is read. It depends on nothing but the latest description, so looking never changes what happens.
class PoseMixer final : public PoseDriver {
public:
    PoseMixer() = default;
    PoseMixer(const PoseMixer&) = delete;
    PoseMixer& operator=(const PoseMixer&) = delete;
    ~PoseMixer() { Release(); }

    /// Starts a new pose from the bones' rest, with the root bone moved from its own by `rootTravel`.
    void Begin(const Transform& rootTravel = {});
    /// Adds a clip to the pose, layer by layer; a layer's weights are shares of it. Where a clip has no keys,
    /// or is null, the layers below show through.
    void Add(GameObject& owner, const std::shared_ptr<const Clip>& clip, float time, float weight,
             int layer = 0, const BoneMask& mask = {});

    /// Null until a clip has named it.
    GameObject* RootBone() const { return root_ < 0 ? nullptr : bones_[root_].object.Get(); }
    /// Makes every clip look for its bones again.
    void ForgetClips();
    /// Writes the pose and lets go of the bones.
    void Release();

    void ResolvePose() override;

private:
    struct Bone {
        Ref<GameObject> object;
        Transform rest;
        /// What no clip has ever keyed is left to the game.
        bool position = false;
        bool rotation = false;
        bool scale = false;
    };
    struct Binding {
        std::shared_ptr<const Clip> clip;
        BoneMask mask;
        /// Each with its place in `bones_`.
        std::vector<std::pair<const Clip::Track*, int>> tracks;
    };
    struct Share {
        /// Into `bindings_`, or -1.
        int binding = -1;
        float time = 0;
        float weight = 0;
        int layer = 0;
    };

    int Bind(GameObject& owner, const std::shared_ptr<const Clip>& clip, const BoneMask& mask);
    int Adopt(GameObject& object, const Clip::Track& track);
    std::vector<Transform> Blend() const;

    std::vector<Bone> bones_;
    std::vector<Binding> bindings_;
    std::vector<Share> shares_;
    Transform rootTravel_;
    int root_ = -1;
    bool pending_ = false;
};

}  // namespace brawn
