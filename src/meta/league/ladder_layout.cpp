/*
 * Builds the widgets of the league ladder and hands them to a LeaderboardManager, which fills them
 * in later. AddLadder makes the open panel of an after-battle screen and AddLadderWindow the
 * closed dialog of the home screen; both pass through FillPanel for the progress bar, badge and
 * list. FillPanel builds no rows: it stores BuildRow and BuildTier as templates, and the manager
 * runs them each time it populates the list.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "framework/hub/vexa.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"
#include "meta/league/leaderboard_manager.h"
#include "meta/league/leaderboard_panel_template.h"

namespace brawn {
namespace {

using namespace kit;

// After a win the manager slides the player's row up by its height plus
// LeaderboardManager::kRowGap: 132 + 10 = 142.
constexpr float kRowHeight = 132;
constexpr float kTierHeight = 56;
/// From the panel's edge to its list, and to its rows.
constexpr float kListMargin = 26, kRowMargin = 46;
constexpr float kHeaderHeight = 180;
constexpr Vec2 kWindowSize{980, 1340};
/// The first league has only three rungs.
constexpr float kBeginnerWindowHeight = 750;

void BuildRow(GameObject& root, float width) {
    root.Add<RectTransform>().size = {width, kRowHeight};
    auto& row = root.Add<LeaderboardPanelTemplate>();
    // Indexed by the value of `CharacterType`, so the order here must follow that enum.
    row.panels = {palette::kPlayer, palette::kOrange, palette::kDanger, palette::kVideo};
    row.panelBase = Dress(root, kCardSkin, kWhite, 0.7f);
    row.playerRank = Label(root, Left(62, 4, 92), "", kHeading.Sized(64));

    GameObject& window = Plate(root, Left(178, 4, 124, 104), palette::kPanel).Owner();
    // The portrait, 190 across, is larger than its 124 x 104 plate; the mask cuts off what hangs
    // over.
    window.Add<RectMask>();
    row.portrait = Picture(window, Center(0, -26, 190), {});
    row.beatenMark = Icon(root, Left(232, -26, 56), "check").Owner().SetActive(false);
    // Only the two boss types get an icon, hidden until SetPanelInformation shows it. The other
    // slots stay empty, so whoever reads `emblems` must test for that.
    const auto emblem = [&](CharacterType type, std::string_view icon) {
        row.emblems[static_cast<int>(type)] = Icon(root, Left(236, 38, 60), icon).Owner().SetActive(false);
    };
    emblem(CharacterType::Miniboss, "skull");
    emblem(CharacterType::Champion, "crown");

    row.playerName = Label(root, Stretch({272, 20, 246, 28}), "", kLabel.Sized(46).Left());
    row.playerPower = Counter(root, Right(118, 4, 190, 60), "", "heart").label;
}

void BuildTier(GameObject& root, float width) {
    root.Add<RectTransform>().size = {width, kTierHeight};
    Picture(root, Across(Anchor::kCenter, 0, 6, 10), {}, WithAlpha(palette::kInk, 0.25f));
    Plate(root, Sized(240, kTierHeight), palette::kInk);
    // InstantiateTiers finds this label as the first Text under the tier, so no other Text may
    // come before it.
    Label(root, Sized(200), "", kCaption);
}

void FillPanel(LeaderboardManager& ladder, GameObject& panel, float width) {
    const MeterParts bar = Bar(panel, Top(0, 128, width - 340, 62), palette::kGo);
    ladder.leagueProgress = bar.fill;
    ladder.fightsInfo = bar.label;
    ladder.panelBadge = Picture(panel, TopLeft(84, 70, 200), {});

    const ListParts list = ScrollList(panel, Stretch({kListMargin, kHeaderHeight, kListMargin, 44}), 1,
                                      LeaderboardManager::kRowGap);
    // Children of unlike height share the list, rows of 132 and tiers of 56, so they are stacked
    // one under another.
    list.content->Get<LayoutGroup>()->kind = LayoutGroup::Kind::Vertical;
    ladder.scrollRect = list.view;
    ladder.contentContainer = list.content;
    const float rowWidth = width - 2 * kRowMargin;
    // The width is captured by value, since the templates run long after this function has
    // returned. In a panel 940 wide it is 940 - 2 * 46 = 848.
    ladder.playerPanel = {"Row", [rowWidth](GameObject& root) { BuildRow(root, rowWidth); }};
    ladder.tierPanel = {"Tier", [rowWidth](GameObject& root) { BuildTier(root, rowWidth); }};
}

}  // namespace

LeaderboardManager& AddLadder(GameObject& parent, const Place& place) {
    GameObject& root = Group(parent, place.OrSize({940, 760}), "Ladder");
    // Measured, because `place` may bring a size other than the default.
    const float width = LocalRectOf(root).Size().x;
    auto& ladder = root.Add<LeaderboardManager>();
    GameObject& panel = Panel(root, Stretch());
    ladder.leaderBoard = panel;
    ladder.panelLeagueName = Ribbon(panel, Top(0, 20, width - 170, 140), "", palette::kVideo).label;
    FillPanel(ladder, panel, width);
    return ladder;
}

LeaderboardManager& AddLadderWindow(GameObject& parent) {
    // The manager sits on `parent`, not in the dialog, so hiding the dialog does not switch the
    // manager off with it.
    auto& ladder = parent.Add<LeaderboardManager>();
    // The low window leaves the list 750 - 180 - 44 = 526, and the first league needs 56 + 3 * 132
    // + 3 * 10 = 482: a tier, two opponents and the player.
    const Vec2 size{kWindowSize.x,
                    Vexa::leagueInfo == Leagues::Beginner ? kBeginnerWindowHeight : kWindowSize.y};
    const DialogParts dialog = Dialog(
        parent, "", size, Call<&LeaderboardManager::ToggleLeaderBoard>(ladder, false), palette::kVideo);
    ladder.leaderBoard = dialog->SetActive(false);
    if (Vexa::leagueInfo != Leagues::Beginner) {
        // A long ladder grows down a taller screen, to show more of its rungs.
        RectTransform& window = *dialog.window->Get<RectTransform>();
        // With the anchors at both ends, size.y is added to the parent's height. A parent of the
        // reference height less kSafeTop and kBannerHeight gives 1340 again, and each unit above
        // that makes the window one taller.
        window.anchorMin.y = 0;
        window.anchorMax.y = 1;
        window.size.y = kWindowSize.y - Canvas::kReferenceSize.y + kSafeTop + kBannerHeight;
    }
    ladder.panelLeagueName = dialog.title;
    ladder.closeBtn = dialog.close->Owner();
    FillPanel(ladder, *dialog.window, size.x);
    return ladder;
}

}  // namespace brawn
