#include "battles/entry/searching_panel.h"
#include "framework/ui_kit/kit.h"
#include "meta/daily_rewards/daily_rewards_layout.h"
#include "meta/home/default_main_menu.h"
#include "meta/home/double_income_layout.h"
#include "meta/home/drag_hint.h"
#include "meta/home/level_meter.h"
#include "meta/league/leaderboard_manager.h"
#include "meta/upgrades/upgrade_cards_layout.h"
#include "meta/welcome_back/welcome_back_controller.h"
#include "meta/wheel/spinning_wheel.h"
#include "sandbox/pacing/tap_indicator.h"
#include "sandbox/pacing/tea_break.h"
#include "sandbox/pacing/tutorial_start.h"
#include "sandbox/side_shows/bonus_value.h"
#include "sandbox/stations/tutorial_exercise_controller.h"

namespace brawn {
namespace {

using namespace kit;
using Home = DefaultMainMenu;

/// At about a repetition a second the first level takes three quarters of a minute, which outlasts the lesson
/// at the squats. The rest grow faster than upgrades add experience.
constexpr int kMaxExperience[]{500,  900,  1400,  2000,  2800,  3800,  5000, 6400,
                               8000, 9800, 12000, 14500, 17500, 21000, 25000};

GameObject& Hidden(GameObject& parent, std::string name) {
    return Group(parent, Stretch(), std::move(name)).SetActive(false);
}

// Along the foot, under the thumb: the battles, between the wardrobe and the ladder.
// Returns the icon of the ladder's button.
Ref<Image> BuildDock(GameObject& menu, Home& home) {
    GameObject& dock = Group(menu, Bottom(0, 140, 1080, 240), "Dock");
    dock.Add<PopIn>();
    home.kitsButton = IconButton(dock, Center(-430, -24), palette::kPlayer, "shirt",
                                 Call<&Home::GoToPlayerSelectionMeu>(home), "Kits")
                          .button;
    IconButton(dock, Center(-240, -14, 180), palette::kOrange, "slap", Call<&Home::StartSlapMode>(home),
               "Slap");
    IconButton(dock, Center(240, -14, 180), palette::kOrange, "sumo", Call<&Home::StartSumoMode>(home),
               "Sumo");
    const ButtonParts league = IconButton(dock, Center(430, -24), palette::kPlayer, "trophy",
                                          Call<&Home::ShowLeaderboard>(home), "League");
    home.leaderboard = league.button;

    const ButtonParts fight = IconButton(dock, Center(0, 16, 240), palette::kDanger, "glove",
                                         Call<&Home::DirectGamePlay>(home), "Fight");
    home.opHealthStat = Counter(*fight.face, Top(8, -12, 180, 56), "", "heart").label;
    return league.icon;
}

// Down the left edge: what is visited now and then. The right edge is kept for double income.
void BuildExtras(GameObject& menu, Home& home) {
    GameObject& extras = Column(menu, TopLeft(105, 490), 40);
    extras.Add<PopIn>();
    const ButtonParts daily =
        IconButton(extras, Sized(144), palette::kGo, "calendar", Call<&Home::DailyRewardBtn>(home), "Daily");
    AddDailyRewardBadge(*daily.face);
    home.dailyRewardsPanel = DailyRewardsTemplate();
    AddFreeSpinBadge(
        *IconButton(extras, Sized(144), palette::kPink, "wheel", Call<&Home::GoToSpinningWheel>(home), "Spin")
             .face);
    IconButton(extras, Sized(144), palette::kCoin, "map", Call<&Home::GoToModeSelectionMenu>(home), "Modes");
}

// Back to front.
void BuildHome(GameObject& root, HomeBouts bouts) {
    auto& home = root.Add<Home>();
    // The world is rebuilt the moment another screen is asked for, so that screen must cover it at once.
    home.hasFadeOut = false;
    home.sounds.music = {"sounds/music_town.wav"};
    home.bouts = bouts;
    home.MaxExperience.assign(std::begin(kMaxExperience), std::end(kMaxExperience));

    // In the gap between the header's coins and its settings button.
    home.levelMeter = AddLevelMeter(root, Top(84, kSafeTop + 80));
    home.LevelBar = home.levelMeter->Owner();

    GameObject& safe = SafeArea(root);
    AddTapIndicator(safe);
    home.Infinity = AddDragHint(Group(safe, Bottom(0, 405)).SetLocalScale(0.7f), Center());
    home.kitsMenu = Group(safe, Stretch(), "KitsMenu");
    const Ref<Image> leagueBadge = BuildDock(*home.kitsMenu, home);
    BuildExtras(*home.kitsMenu, home);

    AddUpgradeCards(root, home);

    AddDoubleIncome(root, home);

    home.ExerciseTutorial = AddExerciseTutorial(root);

    home.Leaderboard = Group(root, Stretch(), "Leaderboard");
    home.ladderPanel = AddLadderWindow(*home.Leaderboard);
    home.ladderPanel->leagueBadge = leagueBadge;
    home.BonusMeter = AddBonusMeter(root);
    AddSearchingPanels(root, home);
    home.DateMenu = Hidden(root, "DateMenu");
    home.DateButtons = Hidden(root, "DateButtons");
    home.WelcomeBackPage = AddWelcomeBackPage(root);

    home.TutorialPage = AddTutorialStart(root);
    home.TeaBreak = AddTeaBreak(root);
}

}  // namespace

Template MainMenuTemplate(HomeBouts bouts) {
    return {"DefaultMainMenu", [bouts](GameObject& root) { BuildHome(root, bouts); }};
}

}  // namespace brawn
