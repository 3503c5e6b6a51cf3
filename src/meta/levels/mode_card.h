#pragma once

#include "engine/scene/component.h"
#include "framework/config/enums.h"

namespace brawn {

class Button;
class Text;

/// A card of the mode selection: one mode, and the rule that unlocks it.
class ModeCard final : public Component {
public:
    Ref<Button> button;
    Ref<GameObject> lockImage;
    /// What the mode is, while it is open.
    Ref<GameObject> description;
    /// On the lock: what is still to be done, or that a tap opens it.
    Ref<Text> lockText;
    int price = 0;
    int levelCap = 0;
    GameMode gameMode = GameMode::LevelsMode;

    bool IsLocked() const { return isLocked_; }
    /// Stores the mode's flag to match.
    void SetLocked(bool locked) { ManageLock(locked); }
    /// The mode's flag: 1 is unlocked.
    static bool IsUnlocked(GameMode mode);

    /// Opens the mode if its levels are done, and otherwise says how many it takes.
    void LockedFunction();
    void UnlockedFunction();
    void GotoLevelSelectionMenu();
    void GotoNetworkMenu();
    void GotoChallangesMenu();

private:
    void ManageLock(bool locked);

    bool isLocked_ = true;
};

}  // namespace brawn
