#pragma once

#include <memory>
#include <vector>

#include "engine/assets/model.h"
#include "engine/render/material.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace brawn {

/// Draws a mesh where its object stands.
class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    /// One for each submesh; a submesh without one is plain white.
    std::vector<Material> materials;
    /// Whether it hides the names that float over the world from the camera, so that they give way when it
    /// stands in front of them. Off for a pointer that floats among them and keeps clear of them itself.
    bool hidesFloaters = true;

    const Material& MaterialAt(std::size_t submesh) const;
    /// The first material of that name, or null.
    Material* FindMaterial(std::string_view name);
    /// The box round the mesh in the world; empty without a mesh.
    virtual Bounds WorldBounds() const;

    static ActiveList<MeshRenderer>& Active();
    void OnEnable() override { Active().Add(*this); }
    void OnDisable() override { Active().Remove(*this); }
};

/// A mesh that changes shape: by blend shapes, by bones, or by both. It costs nothing until it is drawn.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    struct Bone {
        Ref<GameObject> object;
        Mat4 inverseBind{1};
    };
    /// What the mesh's joint numbers mean. Without any, the mesh follows its own object.
    std::vector<Bone> bones;

    /// 100 adds the shape once; not clamped. A shape that the mesh lacks is ignored, and reads 0.
    void SetBlendShapeWeight(int shape, float weight);
    float GetBlendShapeWeight(int shape) const;
    const std::vector<float>& BlendShapeWeights() const { return weights_; }

    /// With bones, a generous box that holds any pose; finding it does not pose them.
    Bounds WorldBounds() const override;

private:
    std::vector<float> weights_;
};

/// Calls `change` for every material of every renderer on or below `root`, inactive ones included.
void ForEachMaterial(GameObject& root, const std::function<void(Material&)>& change);

}  // namespace brawn
