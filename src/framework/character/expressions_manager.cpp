#include "framework/character/expressions_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace brawn {

void ExpressionsManager::LateUpdate() {
    // Whether a face is active belongs to whoever switched it, so the losers only stop being drawn.
    bool taken = false;
    const auto offer = [&](const Ref<GameObject>& face) {
        if (!face || !face->IsActiveInHierarchy()) return;
        if (auto* renderer = face->Get<MeshRenderer>()) renderer->SetEnabled(!taken);
        taken = true;
    };
    for (const Ref<GameObject>& cheer : cheerExp) offer(cheer);
    for (const Ref<GameObject>& face : {cryExp, angryExp, introExp, neutralExp}) offer(face);
}

}  // namespace brawn
