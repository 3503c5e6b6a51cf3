/*
 * Clears `InactiveinSandbox` as the welcome appears, which keeps the tap watcher from counting
 * towards an ad. A touch hides the object, and `OnDisable` then sets the flag again and lets the
 * player go.
 */
#include "sandbox/pacing/tutorial_start.h"

#include "engine/input/input.h"
#include "framework/profile/game_constants.h"
#include "services/ads/ads.h"

namespace brawn {

void TurtorialStart::OnEnable() {
    GameConstants::InactiveinSandbox = false;
}

void TurtorialStart::Start() {
    Ads::SwapToCollapsibleBanner();
    hold_.Take();
}

void TurtorialStart::Update() {
    if (Input::FirstTouch()) Clicked();
}

void TurtorialStart::OnDisable() {
    GameConstants::InactiveinSandbox = true;
    hold_.LetGo();
}

}  // namespace brawn
