#include "engine/physics/solids.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace brawn {
namespace {

/// A solid no thicker than this either way, and much taller, is a post.
constexpr float kPostThickness = 1.5f;
constexpr float kPostSlenderness = 3;

bool IsPost(Vec3 size) {
    const float thickness = std::max(size.x, size.z);
    return thickness <= kPostThickness && size.y >= kPostSlenderness * thickness;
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
