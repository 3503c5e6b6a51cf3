#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "framework/screens/challenge_screens.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

class ChallangeCard;
class PageView;

/// The list of challenges, in pages of cards that snap into place. A card's conditions open over it,
/// with the button that starts the fight.
class DefaultChallangesMenu final : public ChallangesMenu {
public:
    /// The card whose conditions were opened last: the challenge that is being played. -1 before any.
    static inline int& playedCard = PerRun<int>(-1);

    Ref<PageView> magnaticScrollRect;
    int challangesPerRegion = 5;
    std::vector<Ref<ChallangeCard>> cards;
    /// On the conditions' window.
    Ref<Text> scrollTitle;
    Ref<Image> playerAvatar;
    Ref<Image> opponentAvatar;
    Ref<Text> opponentName;

    void OnShow() override;
    /// Closes the conditions first, then goes back to the town.
    void OnBackBtn() override;

    /// Fills the conditions' window in for that card; the card has shown it.
    void ShowChallenge(const ChallangeCard& card);
    void Fight();
    void CloseScroll();
    void NextPage();
    void PreviousPage();

private:
    bool starting_ = false;
};

/// One condition as a row of the lists: its icon, its message and what it asks for, or whether it was met.
class ConditionRow final : public Component {
public:
    Ref<Image> icon;
    Ref<Text> message;
    Ref<Text> goal;
    /// Only on the rows of a summary.
    Ref<GameObject> missed;
    Ref<GameObject> met;

    /// With the goal that the condition asks for.
    void Show(const ChallangeInfo& condition);
    /// Ticked or crossed, as it went in the fight.
    void ShowOutcome(const ChallangeInfo& condition);
};

Template ChallangesMenuTemplate();

}  // namespace brawn
