#include "framework/character/expressions_manager.h"

#include "engine/scene/game_object.h"

namespace brawn {

void ExpressionsManager::LateUpdate() {
    const auto shows = [](const Ref<GameObject>& face) { return face && face->IsActiveInHierarchy(); };
    const bool covered =
        shows(angryExp) || shows(cryExp) || shows(introExp) || std::ranges::any_of(cheerExp, shows);
    if (neutralExp) neutralExp->SetActive(!covered);
}

}  // namespace brawn
