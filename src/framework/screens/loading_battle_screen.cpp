#include "framework/screens/loading_battle_screen.h"

#include "engine/core/application.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"

namespace brawn {

int WarmBehindCover() {
    const int covered = 1 + kWarmFrames;
    Application::DrawEachTick(1 + covered);
    return covered;
}

void LoadingBattleScreen::StartBattle() {
    Vexa::StartGame(static_cast<float>(Vexa::config.gameGUI.gameFadeDuration));
}

Routine LoadingBattleScreen::HideOnceWarm() {
    for (int frames = WarmBehindCover(); frames > 0; --frames) co_await NextFrame();
    Vexa::HideScreen(*this);
}

}  // namespace brawn
