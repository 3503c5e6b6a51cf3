/*
 * Assembles the whole town model by passing three collectors through the district functions:
 * scenery for what is baked together, tall props that are cut out into a node of their own, and
 * landmarks that each become a separate node. The order matters after that: Bake makes the model,
 * and the cut-out, the landmarks and the distant forms are then added to it. Landmarks miss the
 * bake, so their light is worked out here per vertex and stored in the colours.
 */
#include "art/kit/recipe.h"
#include "art/town/distant_forms.h"
#include "art/town/districts.h"
#include "art/town/sets/activity_sets.h"
#include "sandbox/scenery/sinking_node.h"

namespace brawn::art {
namespace {

// Their light is painted on too, or they would look duller than the scenery round them.
void AddLandmarks(Model& model, Landmarks landmarks) {
    const Daylight light;
    for (auto& [kind, shape, place] : landmarks) {
        for (Shape::Vertex& vertex : shape.vertices) {
            const float sun = glm::smoothstep(-0.3f, 0.6f, -glm::dot(vertex.normal, light.sunDirection));
            // Squaring a colour darkens and saturates it. Full sun leaves it alone, and full shade
            // goes 35% of the way.
            const Color deepened = Lerp(vertex.color, vertex.color * vertex.color, 0.35f * (1 - sun));
            if (!vertex.glows) vertex.color = glm::min(deepened * Lerp(light.shade, light.lit, sun), 1.0f);
            vertex.normal = kUp;
        }
        AddNode(model, kind, shape.Passable(), {.position = place});
        Mesh& mesh = model.meshes.back();
        mesh.normals.clear();
        // The index is one past the last material, the slot filled after the loop. All landmarks
        // share it, so no material may be added in between.
        mesh.submeshes = {{0, std::uint32_t(mesh.indices.size()), int(model.materials.size())}};
    }
    model.materials.push_back({.name = "Landmark", .unlit = true});
}

Model BuildTown() {
    Scenery scenery{town::kMin - Vec2{24, 24}, town::kMax + Vec2{30, 24}};
    scenery.SetViewpoints({{town::kMin.x - 20, 1, town::kMin.y - 8}, {town::kMax.x, 60, town::kMax.y + 8}});
    Landmarks landmarks;
    TallProps tall{scenery};
    AddStreets(scenery, tall, landmarks);
    AddStartPlaza(scenery, tall, landmarks);
    AddFountainSquare(scenery, landmarks);
    AddGardens(scenery, landmarks);
    AddActivitySets(scenery, tall);
    AddFarm(scenery);
    AddFences(scenery);
    AddOutskirts(scenery);

    Model model = scenery.Bake();
    tall.CutOut(model, kSinkingNode);
    AddLandmarks(model, landmarks);
    AddDistantForms(model);
    return model;
}

const Recipe kTown{"models/town.glb", BuildTown};

}  // namespace
}  // namespace brawn::art
