#include "engine/physics/solids.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace brawn {

void AddSolids(GameObject& scenery) {
    scenery.Visit([](GameObject& node) {
        if (node.name == "Solid") node.Add<BoxCollider>();
    });
}

}  // namespace brawn
