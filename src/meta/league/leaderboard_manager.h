#pragma once

#include <optional>
#include <utility>

#include "engine/scene/game_object.h"
#include "framework/ui_kit/parts.h"
#include "framework/ui_kit/place.h"

namespace brawn {

class LeaderboardPanelTemplate;
struct CharacterInfo;

/// The league as a ladder, with the player just below the next opponent to beat. On the home screen buttons
/// open it. After a battle it opens by itself, and after a win the player climbs a rung.
class LeaderboardManager final : public Component {
public:
    /// From the first frame of a win screen to the end of the climb.
    static constexpr float kClimbSeconds = 1.5f;
    static constexpr float kRowGap = 10;
    /// Left above the row that opening brings to the top, for its outline, which the list would cut off.
    static constexpr float kOutlineRoom = 8;

    /// Set it before the first frame.
    bool isLoseScreen = false;

    /// What opens and closes.
    Ref<GameObject> leaderBoard;
    Ref<Text> panelLeagueName;
    Ref<Image> panelBadge;
    Ref<Text> fightsInfo;
    Ref<Image> leagueProgress;
    Ref<ScrollView> scrollRect;
    Ref<GameObject> contentContainer;
    Template playerPanel;
    Template tierPanel;
    /// Only the home screen has these: the close button, and the badge on the button that opens it.
    Ref<GameObject> closeBtn;
    Ref<Image> leagueBadge;

    /// The player's row, and the one above it.
    Ref<LeaderboardPanelTemplate> playerInfo;
    Ref<LeaderboardPanelTemplate> oppInfo;

    void Start() override;
    /// The player stands still while it is open.
    void ToggleLeaderBoard(bool toggle);
    /// For trying the ladder out: each really advances the profile.
    void TestLeaderboard();
    void TestLeagueChange();

private:
    /// On an after-battle screen, rather than at home.
    static bool IsAfterBattle();
    bool CelebratesAWin() const;
    void SetLeagueOpponents();
    void SetButtonInfo();
    void PopulateLeaderboard();
    void InstantiateTiers(int tierNum);
    void InstantiateOpponent();
    LeaderboardPanelTemplate& InstantiatePanel(const CharacterInfo& character, int healthPoints);
    void SnapTo(Ref<LeaderboardPanelTemplate> target);
    Routine AnimateMovement();

    const CharacterInfo* currentOpponents = nullptr;
    bool isBeginnerLeague = true;
    int tiers = 1;
    int oppBaseHealth = 0;
    int playerRank = 0;
    /// While rows are built, top first: the next rank, the next opponent, and whether they are beaten.
    int rankCounter = 1;
    int leagueSize = 0;
    bool dullOutPanel = false;
    /// The list's place and size as laid out, before its foot was cut to whole rows.
    std::optional<std::pair<Vec2, Vec2>> fullFrame;
};

/// The ladder of an after-battle screen: a panel with the league's badge, name and progress over the rows.
/// It is 940 x 760 unless the place says otherwise, which shows four rows; 560 high shows two and a half.
LeaderboardManager& AddLadder(GameObject& parent, const kit::Place& place);
/// The home screen's: a closed window over the whole of `parent`.
LeaderboardManager& AddLadderWindow(GameObject& parent);

}  // namespace brawn
