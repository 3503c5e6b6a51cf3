#include "content/config/screens.h"

namespace brawn {

GameGUI Screens() {
    GameGUI gui;
    return gui;
}

}  // namespace brawn
