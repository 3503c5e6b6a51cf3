#include "framework/screens/loading_battle_screen.h"

#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"

namespace brawn {

void LoadingBattleScreen::StartBattle() {
    Vexa::StartGame(static_cast<float>(Vexa::config.gameGUI.gameFadeDuration));
}

}  // namespace brawn
