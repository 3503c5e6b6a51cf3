#pragma once

namespace brawn {

class DefaultMainMenu;
class GameObject;

/// Builds the cards and their tutorial under `parent`, which covers the screen, and sets the home screen's
/// `UpdateButtons` (hidden), `PowerButton` (shown), the three prop buttons and `UpgradeButtonsTutorialimage`
/// (hidden).
void AddUpgradeCards(GameObject& parent, DefaultMainMenu& home);

}  // namespace brawn
