/*
 * Lines up the scene templates, whose contents are defined in their own files.
 */
#include "content/scenes/game_scenes.h"

#include "engine/scene/scenes.h"

namespace brawn {

void RegisterScenes() {
    Scenes::Register(ConsentScene());
    Scenes::Register(LoaderScene());
    Scenes::Register(MainMenuScene());
}

}  // namespace brawn
