#pragma once

// The stand-alone slap scene, which normal play never opens. Each of these takes the sandbox and the current
// screen away; the pause screen's home button, or a loss, leads back.

namespace brawn {

void OpenOldSlapScene();
/// The same, beginning with a bonus level.
void OpenOldSlapBonusLevel();

}  // namespace brawn
