#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/config/challenge_info.h"
#include "framework/config/character_info.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

class ChallangesMenu;

/// One card of the challenges list: a fight with fixed fighters and conditions. It is locked until the
/// challenges before it are passed, and then opens its conditions on the list.
class ChallangeCard final : public Component {
public:
    Ref<ChallangesMenu> challangeMenu;
    /// From 0.
    int cardNo = 0;
    CharacterInfo player;
    CharacterInfo opponent;
    Ref<GameObject> lockImage;
    Ref<Text> cardNoText;
    std::vector<ChallangeInfo> challangesInfo;
    /// The profile's challenge level, read at the first frame.
    int currentLevel = 0;

    bool IsLocked() const { return isLocked; }
    /// Shows or hides the lock, and decides what a tap on the card does.
    void IsLocked(bool locked);

    void Start() override;
    void ManageLock(bool locked);
    void LevelLocked();
    /// Shows the conditions, and sets the fighters and the conditions up for the fight.
    void ClickButton(int levelNo);

private:
    bool isLocked = false;
};

}  // namespace brawn
