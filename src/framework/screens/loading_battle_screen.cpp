/*
 * Starts the prepared match, and hides the moment of change by handing the loading picture to a
 * separate object that removes itself after a few frames.
 */
#include "framework/screens/loading_battle_screen.h"

#include "engine/core/application.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/sorting_order.h"

namespace brawn {
namespace {

/// The picture of a screen that has gone, until the set under it has been drawn.
class LoadingCover final : public Component {
public:
    void Lift() { StartCoroutine(LiftAfterWarming()); }

private:
    Routine LiftAfterWarming() {
        for (int frame = 0; frame < kWarmFrames; ++frame) co_await NextFrame();
        Destroy(Owner());
    }
};

}  // namespace

void WarmBehindCover() {
    // With `kWarmFrames` at 2 this asks for four ticks: the current one and three more.
    Application::DrawEachTick(kWarmFrames + 2);
}

void LoadingBattleScreen::StartBattle() {
    Vexa::StartGame(static_cast<float>(Vexa::config.gameGUI.gameFadeDuration));
}

void LoadingBattleScreen::HideUnderCover() {
    GameObject& cover = CreateObject("LoadingCover");
    cover.Add<Canvas>(sorting::kCover);
    cover.Add<CanvasGroup>().blocksRaycasts = false;
    for (GameObject* part : Owner().Children()) part->SetParent(&cover, false);
    // The countdown runs on the cover, so it goes on after this screen has gone.
    cover.Add<LoadingCover>().Lift();
    // Comes last: hiding destroys the screen, and parts not yet moved to the cover would go with
    // it.
    Vexa::HideScreen(*this);
}

}  // namespace brawn
