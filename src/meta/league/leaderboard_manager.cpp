#include "meta/league/leaderboard_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/tween/tween.h"
#include "engine/ui/elements.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/config/character_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "meta/home/default_main_menu.h"
#include "meta/league/leaderboard_panel_template.h"
#include "sandbox/stations/stations.h"

namespace brawn {
namespace {

constexpr int kBeginnerFights = 2;
constexpr const char* kBadges[kLeagueCount]{"ui/leagues/beginner.svg", "ui/leagues/intermediate.svg",
                                            "ui/leagues/expert.svg", "ui/leagues/legendary.svg"};

std::string Capitals(std::string_view words) {
    std::string text{words};
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

// The rung's place and worth, with the face and name of whoever was really met there, won or lost: a sumo
// heavyweight or an arm wrestler stands in for the league's rival.
CharacterInfo AsMet(const CharacterInfo& rival) {
    const CharacterInfo* met = Vexa::GetOpponentMet();
    if (!met || met->characterName == rival.characterName) return rival;
    CharacterInfo shown = rival;
    shown.characterName = met->characterName;
    shown.profilePictureSmall = met->profilePictureSmall;
    return shown;
}

bool IsPlayerBusy() {
    const Ref<DefaultMainMenu> home = DefaultMainMenu::instance;
    return IsAnyStationInUse() || (home && home->IsBattleMenuOpen());
}

}  // namespace

void LeaderboardManager::Start() {
    SetLeagueOpponents();
    SetButtonInfo();
    PopulateLeaderboard();
    Log::Info("{}", NameOf(Vexa::gamePlay));
    if (!IsAfterBattle()) return;
    leaderBoard->SetActive(true);
    Log::Info("reaching leaderboard condition");
    if (closeBtn) closeBtn->SetActive(false);
    SnapTo(playerInfo);
    StartCoroutine(AnimateMovement());
}

void LeaderboardManager::ToggleLeaderBoard(bool toggle) {
    if (playerInfo && playerInfo->playerPower->text != std::to_string(GameConstants::GetHealth())) {
        PopulateLeaderboard();
    }
    leaderBoard->SetActive(toggle);
    // Reading the ladder is not idling: no ad counts down behind it. A battle menu under it keeps the watch
    // off.
    const Ref<DefaultMainMenu> home = DefaultMainMenu::instance;
    GameConstants::InactiveinSandbox = !toggle && !(home && home->IsBattleMenuOpen());
    if (toggle) {
        Vexa::FreezePlayer();
    } else if (!IsPlayerBusy()) {
        Vexa::ReleasePlayer();
    }
    SnapTo(playerInfo);
}

void LeaderboardManager::TestLeaderboard() {
    StopAllCoroutines();
    SetButtonInfo();
    PopulateLeaderboard();
    StartCoroutine(AnimateMovement());
    GameConstants::IncreaseLeagueLevel();
}

void LeaderboardManager::TestLeagueChange() {
    StopAllCoroutines();
    GameConstants::ChangeLeague();
    SetLeagueOpponents();
    SetButtonInfo();
    PopulateLeaderboard();
}

bool LeaderboardManager::IsAfterBattle() {
    return !Vexa::gameRunning && Vexa::gamePlay != GamePlay::MainMenu;
}

bool LeaderboardManager::CelebratesAWin() const {
    return !isLoseScreen && IsAfterBattle();
}

void LeaderboardManager::SetLeagueOpponents() {
    const std::vector<CharacterInfo>& opponents = Vexa::leagueOpponents[Vexa::leagueInfo];
    currentOpponents = opponents.data();
    GameConstants::totalLeagueLevels = static_cast<int>(opponents.size());
    isBeginnerLeague = Vexa::leagueInfo == Leagues::Beginner;
    tiers = isBeginnerLeague ? 1 : 2;
    oppBaseHealth = GameConstants::GetIntPref(integerPref::Opp_Base_Health);
}

void LeaderboardManager::SetButtonInfo() {
    const int fightsWon = GameConstants::GetCurrentLeagueLevel() - 1;
    GameConstants::playerRank = playerRank = GameConstants::totalLeagueLevels - fightsWon + 1;

    // The tier of the next fight, or of the one just won. A win screen counts that win already: the claim
    // only stores it.
    const int perTier = GameConstants::fightsPerTier;
    const bool inUpperTier = !isBeginnerLeague && fightsWon >= perTier;
    const int counted = fightsWon + (CelebratesAWin() ? 1 : 0);
    const int done = inUpperTier ? counted - perTier : counted;
    const int needed = isBeginnerLeague ? kBeginnerFights : inUpperTier ? perTier + 1 : perTier;
    fightsInfo->text = "TIER BATTLES: " + std::to_string(done) + "/" + std::to_string(needed);
    leagueProgress->SetFillAmount(static_cast<float>(done) / static_cast<float>(needed));

    panelLeagueName->text = Capitals(NameOf(Vexa::leagueInfo)) + " LEAGUE";
    panelBadge->sprite = Sprite{kBadges[static_cast<int>(Vexa::leagueInfo)]};
    if (leagueBadge) leagueBadge->sprite = panelBadge->sprite;
}

void LeaderboardManager::PopulateLeaderboard() {
    for (GameObject* row : contentContainer->Children()) DestroyImmediate(row);
    rankCounter = 1;
    dullOutPanel = false;
    leagueSize = GameConstants::totalLeagueLevels - 1;
    for (int tier = 1; tier <= tiers; ++tier) InstantiateTiers(tier);
}

void LeaderboardManager::InstantiateTiers(int tierNum) {
    contentContainer->AddChild(tierPanel).GetInChildren<Text>()->text = "TIER " + std::to_string(tierNum);
    // The upper tier also holds the champion.
    const int rows = isBeginnerLeague ? kBeginnerFights : GameConstants::fightsPerTier + (tierNum == 1);
    for (int row = 0; row < rows && leagueSize >= 0; ++row, --leagueSize) InstantiateOpponent();
}

void LeaderboardManager::InstantiateOpponent() {
    const CharacterInfo& opponent = currentOpponents[leagueSize];
    const bool isRival = rankCounter + 1 == playerRank;
    const CharacterInfo shown = isRival && IsAfterBattle() ? AsMet(opponent) : opponent;
    LeaderboardPanelTemplate& row = InstantiatePanel(
        shown, SaturatingAdd(oppBaseHealth, GameConstants::OPP_HEALTH_INCREASE * leagueSize));
    if (!isRival) return;
    oppInfo = row;
    GameConstants::oppName = opponent.characterName;
    playerInfo = InstantiatePanel(Vexa::CurrentCharacter(), GameConstants::GetHealth());
    dullOutPanel = true;
}

LeaderboardPanelTemplate& LeaderboardManager::InstantiatePanel(const CharacterInfo& character,
                                                               int healthPoints) {
    auto& row = *contentContainer->AddChild(playerPanel).Get<LeaderboardPanelTemplate>();
    row.SetPanelInformation(character, rankCounter++, healthPoints, dullOutPanel);
    return row;
}

void LeaderboardManager::SnapTo(Ref<LeaderboardPanelTemplate> target) {
    if (!target) return;
    RectTransform& frame = *scrollRect->Owner().Get<RectTransform>();
    if (!fullFrame) fullFrame = {frame.anchoredPosition, frame.size};
    std::tie(frame.anchoredPosition, frame.size) = *fullFrame;

    // Halfway to the row above, so that a low panel shows both rivals.
    scrollRect->SetOffset(0);
    const float wanted = (scrollRect->OffsetOf(target->Owner()) + scrollRect->OffsetOf(oppInfo->Owner())) / 2;

    // Then onto the nearest rung whose top edge opens the view, so that no row or tier comes in cut short
    // under the header, as long as both rivals stay whole.
    const GameObject& view = scrollRect->Owner();
    const float viewTop = LocalRectOf(view).max.y;
    const float viewLength = LocalRectOf(view).Size().y;
    const auto topOf = [&](const GameObject& item) {
        return viewTop - PlacementOf(item, &view).ScreenRect().max.y;
    };
    const float keepTop = topOf(oppInfo->Owner());
    const float keepBottom = viewTop - PlacementOf(target->Owner(), &view).ScreenRect().min.y;
    std::optional<float> best;
    for (const GameObject* item : contentContainer->Children()) {
        if (!item->IsActive()) continue;
        const float top = std::max(0.0f, topOf(*item) - kOutlineRoom);
        const bool fits = top <= keepTop && top + viewLength >= keepBottom && top <= scrollRect->MaxOffset();
        if (fits && (!best || std::abs(top - wanted) < std::abs(*best - wanted))) best = top;
    }
    scrollRect->SetOffset(best.value_or(wanted));

    // The view ends under the last row that it shows whole, so that none is cut off at its foot.
    float wholeDepth = 0;
    for (const GameObject* item : contentContainer->Children()) {
        if (!item->IsActive()) continue;
        const Rect rect = PlacementOf(*item, &view).ScreenRect();
        const float top = viewTop - rect.max.y, bottom = viewTop - rect.min.y;
        if (top >= -0.5f && bottom + kOutlineRoom <= viewLength) wholeDepth = bottom + kOutlineRoom;
    }
    if (wholeDepth <= 0) return;
    const float cut = viewLength - wholeDepth;
    frame.size.y -= cut;
    frame.anchoredPosition.y += (1 - frame.pivot.y) * cut;
}

// The rows slide by their local positions, which the layout adds to its own, and only then change places in
// it. Until then the player's is the later sibling, and so passes in front.
Routine LeaderboardManager::AnimateMovement() {
    if (isLoseScreen || !playerInfo) co_return;
    co_await Seconds(0.5f);
    GameObject& player = playerInfo->Owner();
    GameObject& opponent = oppInfo->Owner();
    const Vec3 rung{0, LocalRectOf(player).Size().y + kRowGap, 0};
    Tween::LocalMove(player, rung, 0.5f).SetEase(Ease::InOutSine);
    Tween::PunchScale(player, 0.06f, 0.7f);
    Vexa::PlayPanelChangeSound();
    co_await Seconds(0.2f);

    playerInfo->playerRank->text = std::to_string(playerRank - 1);
    oppInfo->playerRank->text = std::to_string(playerRank);
    Tween::LocalMove(opponent, -rung, 0.2f).SetEase(Ease::Linear);
    co_await Seconds(0.3f);

    for (GameObject* row : {&player, &opponent}) {
        Tween::KillAll(*row);
        row->SetLocalPosition(Vec3{0});
    }
    player.SetSiblingIndex(opponent.SiblingIndex());
    oppInfo->ChangeColor();
    // The champion's crown goes to whoever stands above him now.
    if (Ref<GameObject> crown = oppInfo->Emblem(CharacterType::Champion); crown && crown->IsActive()) {
        crown->SetActive(false);
        GameObject& won = playerInfo->Emblem(CharacterType::Champion)->SetActive(true);
        Tween::PunchScale(won, 0.5f, 0.4f);
    }
    Tween::PunchScale(playerInfo->playerRank->Owner(), 0.5f, 0.4f);
    Vexa::PlayPopUpSound();
}

}  // namespace brawn
