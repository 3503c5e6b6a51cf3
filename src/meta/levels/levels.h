#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "framework/config/ai_instructions.h"
#include "framework/palette.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

class Button;
class Image;
class Text;

/// One card of the levels screen: a level's opponent, its number, and its lock. The next level after the
/// highest unlocked one opens for a video.
class Levels final : public Component {
public:
    /// Its place on the ladder, from 0.
    int cardNo = 0;
    Ref<Button> button;
    Ref<Image> enemyImage;
    /// Over the whole card while it is locked.
    Ref<GameObject> lockImage;
    /// On the lock: a padlock, or for the next level the video's mark.
    Ref<Image> lock_Icon;
    Ref<Image> cardBackground;
    /// The offer of the video, on the next level only.
    Ref<GameObject> adImage;
    /// The level's number, shown while it is unlocked.
    Ref<Text> playerNumber;
    /// Says whom the level is against.
    Ref<Text> enemyName;
    /// The card's tints: the profile's level, and any other that is open.
    Color currentImage = palette::kGo;
    Color unlockedImage = palette::kPlayer;
    Color lockedImage = palette::kInk;
    Color videoImage = palette::kVideo;
    Sprite lockIcon;
    Sprite videoIcon;
    /// The level's own way of fighting. Without any, the opponent keeps its own.
    std::vector<AIInstructionsSet> aiInstructions;
    /// The profile's, as last read.
    int currentLevel = 1;

    bool IsLocked() const { return isLocked_; }
    void SetLocked(bool locked) { ManageLock(locked); }

    void OnEnable() override;
    /// Reads the profile and shows the card's state.
    void RefreshUI();
    /// Sets the level's opponent up, and goes on to choose a fighter.
    void ClickButton(int levelNo);
    void LevelLocked();
    /// The video's pay-off: the next level opens.
    void UnlockLevel();
    /// Makes the player the trained fighter of the profile, and opens the character selection.
    void GotoVersusMenu();
    void GoToPlayerSelectionMenu();
    /// Refreshes the card in place `index` of this card's ladder, if there is one.
    void RefreshSiblingUI(int index);

private:
    void ManageLock(bool locked);

    bool isLocked_ = true;
    AdGuard Counter;
};

}  // namespace brawn
