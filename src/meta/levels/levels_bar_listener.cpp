/*
 * Shows the profile's place on the ladder in the four boxes of the bar. UpdateLevelsBar turns the
 * stored place into a level number, SetLevels picks the block of levels around it, and
 * SetLevelCards paints each box and moves the cursor. The steps pass their results through
 * currentLevel and otherLevels, so they must run in that order.
 */
#include "meta/levels/levels_bar_listener.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

/// Where the cursor stands over the box that it marks.
constexpr Vec2 kCursorOffset{0, 118};
/// The box of the profile's level stands out.
constexpr float kSelectedScale = 1.2f;

}  // namespace

// The order of the tests matters. With 5 current, level 8 is isBoss although still locked, and
// with 8 current it is isSelected, so SetLevelCards has to ask about the boss again.
LevelsBarListener::CardConditions LevelsBarListener::ConditionOf(int level, int current) {
    if (level == current) return CardConditions::isSelected;
    if (LevelsRules::IsBossLevel(level)) return CardConditions::isBoss;
    return current < level ? CardConditions::isLocked : CardConditions::isUnlocked;
}

void LevelsBarListener::Start() {
    UpdateLevelsBar();
}

void LevelsBarListener::UpdateLevelsBar() {
    const int unlocked = GameConstants::GetIntPref(integerPref::Current_Max_Level);
    Log::Info("current level is {}", unlocked);
    // By the number on the cards, which open one beyond the profile's place.
    currentLevel = LevelsRules::HighestOpen(unlocked);
    SetLevels();
    SetLevelCards();
}

void LevelsBarListener::SetLevels() {
    otherLevels = LevelsRules::BarLevels(currentLevel);
}

void LevelsBarListener::SetLevelCards() {
    for (int i = 0; i < LevelsRules::kBoxesPerBar; ++i) {
        const LevelBoxTemplate& box = levelBoxes[i];
        const int level = otherLevels[i];
        const CardConditions condition = ConditionOf(level, currentLevel);
        const bool boss = LevelsRules::IsBossLevel(level);
        box.levelNum->Owner().SetActive(false);

        const BoxLook* look = condition == CardConditions::isBoss     ? &bossCard
                              : condition == CardConditions::isLocked ? &lockedCard
                                                                      : &unlockedCard;
        GameObject& element = box.boxBase->Owner();
        // Undoes the swelling of a box selected by an earlier update.
        element.SetLocalScale(1);
        if (condition == CardConditions::isSelected) {
            const RectTransform& place = *element.Get<RectTransform>();
            // Fills the bar up to the middle of this box: the third stands at 450 of 720, which
            // gives 0.625.
            flowBar->SetFillAmount(place.anchoredPosition.x / baseFlow->ResolvedSize().x);
            cursor->SetParent(&element, false);
            cursor->Get<RectTransform>()->anchoredPosition = kCursorOffset;
            look = boss ? &bossCard : &selectedCard;
            box.levelNum->text = std::to_string(currentLevel);
            // A selected boss keeps its skull and shows no number.
            box.levelNum->Owner().SetActive(!boss);
            element.SetLocalScale(kSelectedScale);
        }
        box.boxBase->color = look->color;
        box.boxBG->sprite = look->sprite;
        // The number takes the picture's place.
        box.boxBG->Owner().SetActive(!box.levelNum->Owner().IsActive());
    }
}

}  // namespace brawn
