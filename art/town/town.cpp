#include "art/kit/recipe.h"
#include "art/town/districts.h"

namespace brawn::art {
namespace {

Model BuildTown() {
    Scenery scenery{town::kMin - Vec2{24, 24}, town::kMax + Vec2{30, 24}};
    scenery.SetViewpoints({{town::kMin.x - 20, 1, town::kMin.y - 8}, {town::kMax.x, 60, town::kMax.y + 8}});
    Landmarks landmarks;
    AddStreets(scenery, landmarks);
    AddStartPlaza(scenery, landmarks);
    AddFountainSquare(scenery, landmarks);
    AddGardens(scenery, landmarks);
    AddFarm(scenery);
    AddFences(scenery);
    AddOutskirts(scenery);

    Model model = scenery.Bake();
    for (const auto& [kind, shape, place] : landmarks)
        AddNode(model, kind, shape.Passable(), {.position = place});
    return model;
}

const Recipe kTown{"models/town.glb", BuildTown};

}  // namespace
}  // namespace brawn::art
