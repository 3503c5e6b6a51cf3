#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/per_run.h"
#include "framework/config/enums.h"
#include "framework/screens/main_menu_screen.h"
#include "framework/screens/screen_sounds.h"
#include "services/rewards/ad_guard.h"

namespace brawn {

class Button;
class Image;
class LeaderboardManager;
class LevelMeter;
class Text;
struct AnimatorGraph;

/// Which bouts the game holds.
struct HomeBouts {
    bool slap = false;
    bool sumo = false;
    bool armWrestle = false;
    bool twerk = false;
};

/// The home screen, which stands over the sandbox. The rest of the game reaches its parts through `instance`.
class DefaultMainMenu final : public MainMenuScreen {
public:
    using ExtraFucntion = std::function<void()>;

    static inline Ref<DefaultMainMenu> instance;
    /// The upgrade cards' refresh, while there are any. Whoever pays for training calls it.
    static inline auto& updateCards = PerRun<ExtraFucntion>();
    /// Set while the screen is up. The cards call it after a damage upgrade.
    static inline auto& updateHealthInfo = PerRun<ExtraFucntion>();

    ScreenSounds sounds;

    // What other features show and hide. The layout provides every one of these.

    /// The kits button and, with it, every other button of free roam.
    Ref<GameObject> kitsMenu;
    /// The upgrade cards, and the four of them that depend on the station.
    Ref<GameObject> UpdateButtons;
    Ref<GameObject> PowerButton;
    Ref<GameObject> PushupButton;
    Ref<GameObject> PushUpButtonFarm;
    Ref<GameObject> BenchButton;
    /// The offer of double income: the bubble on the right edge, and the pop-up that it opens.
    Ref<GameObject> IncomeBubble;
    Ref<GameObject> doubleIncomePopup;
    /// Counts double income down, and hides itself when there is none.
    Ref<GameObject> incomeTimer;
    Ref<GameObject> LevelBar;
    /// The root of the league ladder.
    Ref<GameObject> Leaderboard;
    /// The hint that a drag walks.
    Ref<GameObject> Infinity;
    Ref<GameObject> fightMenu;
    Ref<GameObject> slapMenu;
    Ref<GameObject> Sumomenu;
    Ref<GameObject> TwerkMenu;
    Ref<GameObject> DateMenu;
    Ref<GameObject> DateButtons;
    Ref<GameObject> TeaBreak;
    Ref<GameObject> WelcomeBackPage;
    Ref<GameObject> TutorialPage;
    Ref<GameObject> UpgradeButtonsTutorialimage;
    Ref<GameObject> ExerciseTutorial;
    Ref<GameObject> BonusMeter;

    // What other features register. Any of these may be null.

    /// The guide arrow.
    Ref<GameObject> Arrow;
    /// The running gym mode's buttons, and its level-up particles. Without those a level-up has no cutscene.
    Ref<GameObject> canvasGymMode;
    Ref<GameObject> Particals;

    // The screen itself (default_main_menu.cpp)

    Ref<Button> kitsButton;
    Ref<Button> leaderboard;
    /// The next league opponent's health.
    Ref<Text> opHealthStat;
    Ref<LeaderboardManager> ladderPanel;
    /// The daily-reward calendar: a root whose first child is the panel.
    Template dailyRewardsPanel;
    Ref<GameObject> tempRewardPanel;
    /// Holds the model that `ShowPlayer` builds, and animates it.
    Ref<GameObject> playerPosition;
    std::shared_ptr<const AnimatorGraph> playerController;

    void Awake() override;
    void OnShow() override;
    void Start() override;
    void FixedUpdate() override;
    void OnHide() override;

    /// Takes the interface away for a cutscene, and brings it back.
    void Deactivate_For_Cutscene();
    void ActivateUi();
    /// Shows the drag hint and the guide arrow, unless a station or a battle menu is open.
    void ConditionForArrow();
    bool IsBattleMenuOpen() const;
    void DateMenuActive();
    void TutorialShow();
    void WelcomeBack();

    // The buttons of free roam (home_buttons.cpp). One whose destination is missing says "Coming Soon".

    HomeBouts bouts;

    /// Whether the game has everything for that battle. If not, it says "Coming Soon".
    bool Offer(GamePlay battle);
    void GoToPlayerSelectionMeu() override;
    void GoToModeSelectionMenu() override;
    void GoToSpinningWheel() override;
    void ShowLeaderboard();
    /// Builds the calendar, open.
    void StartDailyRewards();
    /// Opens the calendar, building it the first time.
    void DailyRewardBtn();
    /// The three battles, each against the league's next opponent.
    void DirectGamePlay();
    void StartSlapMode();
    void StartSumoMode();
    int GetPlayer2Health() const;
    void SetPlayerTwo();
    void SetSpecialBoss();
    void StartBattle();
    /// A one-round practice match.
    void DebugBtn();
    void ClearPrefs();
    void ShowPlayer(int index);

    // Experience (home_levels.cpp)

    /// The experience that it takes to leave each level, from level 1. The last holds for all later ones.
    std::vector<int> MaxExperience;
    Ref<LevelMeter> levelMeter;

    /// One repetition or one hit: grants its experience, and plays the level-up that it may bring.
    void UpdateLevelBar();
    void SetLevelBar();
    static bool checkAllUnlocked();

    // Double income and the tea break (home_timers.cpp)

    /// Holds the bubble, the pop-up and the timer, so that a cutscene can hide them and leave them as they
    /// are.
    Ref<GameObject> incomeOffer;
    Ref<Image> incomeFillArea;
    Ref<Text> incomeSecondsLeft;
    AdGuard Counter;
    /// Seconds counted towards the tea break, and how many it takes.
    float TimeLeft = 0;
    float Duration = 30;

    void ShowAdForDoubleIncome();
    void GiveDoubleIncome();
    /// Counts from 0 again. There is only ever one count.
    void ResetTeaBreak();
    void PauseTeaBreak();
    void ContinueTeaBreak();

private:
    /// This run began as the game's first launch.
    static inline bool& firstLaunchRun = PerRun<bool>(false);

    void GreetPlayer();
    void PlayLevelUp(int level);
    /// What a cutscene hides wherever the player is.
    void ShowChrome(bool shown);
    Routine TeaBreakCountdown();

    RoutineHandle teaBreakCountdown_;
};

Template MainMenuTemplate(HomeBouts bouts = {});

}  // namespace brawn
