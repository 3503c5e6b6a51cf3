/*
 * Answers what drawing and culling ask of a renderer: which material a submesh has, how its blend
 * shapes are weighted, and what box it fills in the world. The boxes come from the mesh's stored
 * bounds and the owner's matrix, so no vertex is visited.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/per_run.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

/// How far a clip may carry a limb from where it is bound, in lengths of the skeleton.
constexpr float kPoseReach = 1.0f;

}  // namespace

ActiveList<MeshRenderer>& MeshRenderer::Active() {
    static auto& active = PerRun<ActiveList<MeshRenderer>>();
    return active;
}

// The fallback is one shared static, so the reference is valid for any index; a reference into
// `materials` lasts only until that vector changes.
const Material& MeshRenderer::MaterialAt(std::size_t submesh) const {
    static const Material plain;
    return submesh < materials.size() ? materials[submesh] : plain;
}

Material* MeshRenderer::FindMaterial(std::string_view name) {
    const auto found = std::ranges::find(materials, name, &Material::name);
    return found == materials.end() ? nullptr : &*found;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh && !mesh->bounds.IsEmpty() ? mesh->bounds.Transformed(Owner().WorldMatrix()) : Bounds{};
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    if (!mesh || shape < 0 || shape >= std::ssize(mesh->blendShapes)) return;
    // The list stays empty until a first weight is set; the shapes not yet set then start at 0.
    weights_.resize(mesh->blendShapes.size());
    weights_[shape] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(weights_) ? weights_[shape] : 0;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh || mesh->bounds.IsEmpty()) return {};
    // Without bones the box grows by half its diagonal on every side: a size of 2, 4, 4 has a
    // diagonal of 6, so 3.
    float reach = glm::length(mesh->bounds.Size()) / 2;
    if (!bones.empty()) {
        reach = 0;
        // The length of a rigid inverse bind's translation is the bone's distance from the mesh's
        // origin, so the farthest bone sets the reach.
        for (const Bone& bone : bones) reach = std::max(reach, glm::length(Vec3{bone.inverseBind[3]}));
        reach *= kPoseReach;
    }
    return Bounds{mesh->bounds.min - reach, mesh->bounds.max + reach}.Transformed(Owner().WorldMatrix());
}

void ForEachMaterial(GameObject& root, const std::function<void(Material&)>& change) {
    root.Visit([&](GameObject& object) {
        if (auto* renderer = object.Get<MeshRenderer>()) std::ranges::for_each(renderer->materials, change);
    });
}

}  // namespace brawn
