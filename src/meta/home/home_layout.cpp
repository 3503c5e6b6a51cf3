#include "framework/ui_kit/kit.h"
#include "meta/home/default_main_menu.h"
#include "meta/home/drag_hint.h"

namespace brawn {
namespace {

using namespace kit;

void BuildHome(GameObject& root) {
    auto& home = root.Add<DefaultMainMenu>();
    // The world is rebuilt the moment another screen is asked for, so that screen must cover it at once.
    home.hasFadeOut = false;
    home.sounds.music = {"sounds/music_town.wav"};

    GameObject& safe = SafeArea(root);
    home.Infinity = AddDragHint(safe, Bottom(0, 250));
}

}  // namespace

Template MainMenuTemplate() {
    return {"DefaultMainMenu", BuildHome};
}

}  // namespace brawn
