/*
 * Checks that the arena has the index cutscenes use, and that each stage model keeps its floor
 * clear, has a crowd and stays within its triangle budget.
 */
#include <gtest/gtest.h>

#include "content/stages/arena.h"
#include "engine/assets/model.h"
#include "framework/config/global_info.h"

namespace brawn {
namespace {

TEST(FightStages, PutTheArenaWhereCutscenesLookForIt) {
    EXPECT_EQ(FightStages().at(GlobalInfo::kCutsceneStage).stageName, ArenaStage().stageName);
}

TEST(FightStages, HaveACrowdAndAClearFloorWithinTheTriangleBudget) {
    for (const std::string name : {"court", "pier", "arena", "rooftop", "temple"}) {
        SCOPED_TRACE(name);
        const Model model = Model::Load("models/stages/" + name + ".glb");
        std::size_t triangles = 0;
        int inTheWay = 0;
        for (const Model::Node& node : model.nodes) {
            // A negative index marks a node without a mesh. A mesh used by several nodes is
            // counted once for each of them.
            if (node.mesh < 0) continue;
            triangles += model.meshes[node.mesh].indices.size() / 3;
            for (const Vec3 vertex : model.meshes[node.mesh].positions) {
                const Vec3 p = node.local.position + node.local.rotation * vertex;
                // Adds 1 for each vertex inside the fighting space, 30 by 14 units round the
                // origin, that is more than 0.1 above the floor.
                inTheWay += std::abs(p.x) < 15 && std::abs(p.z) < 7 && p.y > 0.1f;
            }
        }
        EXPECT_EQ(inTheWay, 0);
        EXPECT_LE(triangles, 25'000u);
        EXPECT_GT(std::ranges::count(model.nodes, "Crowd", &Model::Node::name), 1);
    }
}

}  // namespace
}  // namespace brawn
