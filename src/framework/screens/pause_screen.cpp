/*
 * Ends a pause either by resuming or by starting the battle over. Both ways finish in
 * `EndBoutPause`, which tells the bouts from an ordinary fight by the hub's `gamePlay` and cleans
 * up only after a bout.
 */
#include "framework/screens/pause_screen.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/sorting_order.h"

namespace brawn {
namespace {

constexpr int kRematchCameraDistance = 3;

}  // namespace

void PauseScreen::ResumeGame() {
    Vexa::PlayPopButtonSound();
    Vexa::PauseGame(false);
    EndBoutPause();
}

void PauseScreen::RepeatBattle() {
    Vexa::PlayPanelChangeSound();
    Vexa::EndGame();
    Vexa::FireGameEnds();
    Vexa::StartLoadingBattleScreen();
    for (const Ref<GameObject>& bout : {Vexa::slapMode, Vexa::ArmWrestleMode, Vexa::TwerkMode}) Destroy(bout);
    // Comes after the work above because in a bout it destroys this screen.
    EndBoutPause();
    Vexa::config.cameraOptions.maxDistance = kRematchCameraDistance;
}

void PauseScreen::Update() {
    // The screen is never the hub's current one, so it watches for Escape itself.
    if (Input::KeyDown(Key::Escape)) OnBackBtn();
}

// In any mode but the three bouts it returns early, leaving the clock, the canvas order and this
// screen untouched.
void PauseScreen::EndBoutPause() {
    switch (Vexa::gamePlay) {
        case GamePlay::SlapMode: break;
        case GamePlay::ArmWrestleMode: Log::Info("reaching the ArmWrestle condition func"); break;
        // The duel shows and hides the header itself, by its turns, so a pause leaves it as it was.
        case GamePlay::TwerkMode: Log::Info("reaching the Twerk condition func"); break;
        default: return;
    }
    Time::SetScale(1);
    Vexa::canvas->sortingOrder = sorting::kHub;
    Destroy(Owner());
}

}  // namespace brawn
