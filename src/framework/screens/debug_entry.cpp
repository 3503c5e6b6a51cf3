#include "framework/screens/debug_entry.h"

#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {

void UnlockDebugMenu() {
    if (Vexa::GetDebugMenu()) Instantiate(Vexa::GetDebugMenu());
    GameConstants::SetPref("Debug", 1);
}

}  // namespace brawn
