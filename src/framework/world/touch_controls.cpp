/*
 * Puts the joystick and the fight pad on one canvas and keeps the pad's pause button.
 */
#include "framework/world/touch_controls.h"

#include "engine/ui/canvas.h"
#include "framework/fight/fight_pad.h"
#include "framework/hub/vexa.h"
#include "framework/sorting_order.h"
#include "framework/world/joystick.h"

namespace brawn {

void TouchControls::Build(GameObject& parent) {
    GameObject& rig = parent.AddChild("TouchControls");
    rig.Add<Canvas>(sorting::kTouchControls);
    Joystick::Build(rig);
    rig.Add<TouchControls>().pauseBtn = FightPad::Build(rig).pauseBtn;
}

void TouchControls::TogglePauseBtn() {
    // The mode is read only here, so a change of `Vexa::gamePlay` shows after the next call.
    if (pauseBtn) pauseBtn->SetActive(Vexa::gamePlay == GamePlay::VersusMode);
}

}  // namespace brawn
