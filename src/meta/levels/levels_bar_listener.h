#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "framework/palette.h"
#include "meta/levels/levels_rules.h"

namespace brawn {

class Image;
class RectTransform;
class Text;

/// Four boxes of the levels ladder round the highest level open, a bar that flows up to it, and a cursor over
/// it. Every fourth level is a boss.
class LevelsBarListener final : public Component {
public:
    enum class CardConditions { isBoss, isLocked, isUnlocked, isSelected };

    struct LevelBoxTemplate {
        /// Takes the colour of the box's look.
        Ref<Image> boxBase;
        /// Takes the picture of the box's look.
        Ref<Image> boxBG;
        Ref<Text> levelNum;
    };
    /// How a box looks in one condition.
    struct BoxLook {
        Color color;
        Sprite sprite;
    };

    std::array<LevelBoxTemplate, LevelsRules::kBoxesPerBar> levelBoxes;
    Ref<GameObject> cursor;
    Ref<Image> flowBar;
    /// The length that the boxes stand along.
    Ref<RectTransform> baseFlow;
    std::array<int, LevelsRules::kBoxesPerBar> otherLevels{};
    BoxLook lockedCard;
    BoxLook unlockedCard;
    BoxLook selectedCard;
    BoxLook bossCard;
    /// The bar's level: the highest open, by the number that the player sees.
    int currentLevel = 1;

    /// The condition of the box of level `level` with `current` the highest open.
    static CardConditions ConditionOf(int level, int current);

    void Start() override;
    /// Reads the profile and shows it.
    void UpdateLevelsBar();
    void SetLevels();
    void SetLevelCards();
};

namespace kit {
struct Place;
}
/// The bar, about 860 x 250 with its cursor; it reads the profile when it starts.
LevelsBarListener& AddLevelsBar(GameObject& parent, const kit::Place& place);

}  // namespace brawn
