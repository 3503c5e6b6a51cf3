#include "engine/physics/solids.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

/// A solid about as deep as it is wide, no thicker than this and much taller, is a post, a pillar or a trunk.
constexpr float kPostThickness = 3;
constexpr float kPostSlenderness = 2.5f;
constexpr float kPostSquareness = 0.8f;

bool IsPost(Vec3 size) {
    const float thickness = std::max(size.x, size.z);
    return thickness <= kPostThickness && size.y >= kPostSlenderness * thickness &&
           std::min(size.x, size.z) >= kPostSquareness * thickness;
}

}  // namespace

void AddSolids(GameObject& scenery) {
    scenery.Visit([](GameObject& node) {
        if (node.name != "Solid") return;
        // A post is round, so that whoever walks into it slips round it rather than stops dead.
        if (IsPost(glm::abs(node.LocalScale())))
            node.Add<CapsuleCollider>(0.5f, 1.0f);
        else
            node.Add<BoxCollider>();
    });
}

}  // namespace brawn
