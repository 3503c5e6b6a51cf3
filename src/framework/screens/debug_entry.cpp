/*
 * Adds an invisible press area and carries out the debug unlock, which shows the panel at once and
 * then stores the choice as a preference.
 */
#include "framework/screens/debug_entry.h"

#include "engine/ui/selectable.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/widgets.h"

namespace brawn {

void AddSecretButton(GameObject& parent, const kit::Place& place, kit::Operation<> operation) {
    GameObject& spot = kit::Group(parent, place.OrSize(Vec2{kit::kMinTouchSize}), "Secret");
    // The name and the call are moved out of `operation`.
    spot.Add<Button>().AddListener(std::move(operation.name), std::move(operation.call));
}

void UnlockDebugMenu() {
    if (Vexa::GetDebugMenu()) Instantiate(Vexa::GetDebugMenu());
    GameConstants::SetPref("Debug", 1);
}

}  // namespace brawn
