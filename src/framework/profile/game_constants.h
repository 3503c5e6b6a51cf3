#pragma once

#include <string>
#include <string_view>

#include "engine/core/per_run.h"
#include "engine/scene/ref.h"
#include "framework/config/enums.h"
#include "framework/profile/integer_pref.h"

namespace brawn {

class CutSceneBase;

/// The player's profile, the formulas of the economy, and the flags by which features tell each other what is
/// going on. Every read and write goes to the store. Sums and products saturate instead of wrapping.
class GameConstants {
public:
    static constexpr int BASE_LIFEPOINTS = 500;
    static constexpr int PLAYER_HEALTH_INCREASE = 25;
    static constexpr int BASE_DAMAGE = 50;
    static constexpr int PLAYER_DAMAGE_INCREASE = 5;
    static constexpr int BASE_STAMINA = 100;
    static constexpr int BASE_INCOME = 10;
    static constexpr int INCOME_CONSTANT = 2;
    static constexpr int REFILL_TIMER = 3;
    static constexpr float CHAMPION_DAMAGE_MULTIPLER = 1.25f;
    static constexpr int OPP_HEALTH_INCREASE = 50;
    static constexpr int OPP_DAMAGE_INCREASE = 4;
    static constexpr int LEAGUE_CHANGE_HEALTH_BOOST = 500;
    static constexpr int LEAGUE_CHANGE_STAMINA_BOOST = 25;
    static constexpr int LEAGUE_CHANGE_DAMAGE_BOOST = 40;
    static constexpr int CHAMPION_HEALTH_BOOST = 500;
    static constexpr int MINIBOSS_HEALTH_BOOST = 250;
    static constexpr int TOTAL_BAG_PUNCHES = 100;

    // The profile

    static int GetIntPref(integerPref item);
    static void SetIntPref(integerPref item, int value);
    static void AddToIntPref(integerPref item, int amount);
    static int GetStatLevel(integerPref item) { return GetIntPref(item); }
    static void SetStatLevel(integerPref item, int x) { SetIntPref(item, x); }

    /// 0 until written.
    static int GetPref(std::string_view item);
    static void SetPref(std::string_view item, int value);

    /// Brings every stored profile key that holds more or less than it may back within its range, each with a
    /// logged warning.
    static void MendProfile();
    /// A stored number that chooses from a list. One outside `first`..`last` is logged, and read and stored
    /// as the nearest that is valid; `first` is also its default.
    static int GetIndex(std::string_view item, int first, int last);
    /// The fighter in play, as a valid index into the configuration's characters: the one on trial this run
    /// when there is one, else `Current_Player`.
    static int GetCurrentPlayer();
    /// Makes an owned fighter the one in play and the profile's, which ends any trial.
    static void SetCurrentPlayer(int index);
    /// A fighter lent for this run by a video, who is played in place of the profile's `Current_Player`;
    /// -1 for none. The profile keeps the one owned, so a restart ends the trial.
    static inline int& trialPlayer = PerRun<int>(-1);

    /// The key of the flag that says a character or a prop is owned.
    static std::string OwnershipKey(std::string_view id);
    static bool IsItemUnlocked(std::string_view item) { return GetPref(item) != 0; }
    static void UnlockItem(std::string_view item, bool value) { SetPref(item, value); }
    static bool IsPlayerAvailable(int index);

    /// Each by character id. `count` is the length of the list that the index chooses from.
    static int GetKitIndex(std::string_view item, int count);
    static void SetKitIndex(std::string_view item, int value);
    static int GetHeadGearIndex(std::string_view item, int count);
    static void SetHeadGearIndex(std::string_view item, int value);

    // The economy

    static int GetHealth();
    static float GetDamage();
    static float GetStamina();
    static int GetGymModeStamina();
    /// What one repetition pays before the gym's own factors.
    static int GetIncome();
    static int GetOpponentHealth();
    static int GetOpponentDamage();
    static float GetOpponentStamina();

    /// Adds a signed amount. There is no floor: check a price before spending it.
    static void UpdateCoins(int Coins);
    /// The balance as the header shows it.
    static std::string GetCoins();
    /// 9,999 then 12.34k, 250k, 1.5M.
    static std::string FormatCoins(std::int64_t amount);
    static void IncreaseMorphValue();

    // The leagues

    /// The league that `LeagueName` stands for.
    static Leagues GetStoredLeague();
    /// From 1 to the number of the league's opponents.
    static int GetCurrentLeagueLevel();
    /// Never past the league's last opponent.
    static void IncreaseLeagueLevel();
    static void ChangeLeague();

    // The state of this run. None of it is stored.

    /// The sandbox is in front with no panel, battle or show over it, and the player is standing still.
    static inline bool& InactiveinSandbox = PerRun<bool>(true);
    /// The next loading screen leads back to the sandbox, so it only hides itself.
    static inline bool& FirstGameOn = PerRun<bool>(true);
    static inline bool& isBeach = PerRun<bool>(false);
    static inline bool& doubleIncome = PerRun<bool>(false);
    static inline bool& FirstTap = PerRun<bool>(false);
    /// The guide arrow may show.
    static inline bool& ArrowOn = PerRun<bool>(true);
    /// Set by a lost battle and cleared by a win; the next greeting in town turns it into the guide arrow.
    static inline bool& PointAtActivity = PerRun<bool>(true);
    /// The welcome-back page is still due.
    static inline bool& ShowFirstPopUp = PerRun<bool>(true);
    static inline bool& showingCBanner = PerRun<bool>(false);
    static inline bool& isNewGymMode = PerRun<bool>(false);
    /// The chosen date.
    static inline int& GirlNumber = PerRun<int>(0);

    /// Mutes the fight's sounds.
    static inline bool& InCutscene = PerRun<bool>(false);
    /// The cutscene that a level-up opened.
    static inline Ref<CutSceneBase> tempscreen;

    /// The first-fight tutorial is running.
    static inline bool& isTutorial = PerRun<bool>(false);
    /// No match has started yet.
    static inline bool& firstTimePlay = PerRun<bool>(true);
    /// Player numbers of the last fight.
    static inline int& winner = PerRun<int>(0);
    static inline int& loser = PerRun<int>(0);
    static inline int& punchCounter = PerRun<int>(0);
    /// How dented the bag is, 0 to 99.
    static inline int& punchBagCounter = PerRun<int>(0);
    /// Which finisher comes next, 0 to 4; the last is the far one.
    static inline int& comboIndex = PerRun<int>(0);
    static inline bool& isFarCombo = PerRun<bool>(false);

    /// A fighter as a network match would announce it.
    struct Combatant {
        int index = 0;
        int health = 100;
        float damage = 1;
    };
    static inline Combatant& player = PerRun<Combatant>();
    static inline Combatant& opponent = PerRun<Combatant>();

    /// The one revive of a bout is spent.
    static inline bool& hasSumoRevived = PerRun<bool>(false);
    static inline bool& HasArmWrestleRevived = PerRun<bool>(false);
    static inline bool& HasTwerkRevived = PerRun<bool>(false);
    /// The last bout of that kind was lost.
    static inline bool& SlaplOSE = PerRun<bool>(false);
    static inline bool& SumolOSE = PerRun<bool>(false);
    /// The slap tutorial waits for its tap.
    static inline bool& SlapTutTapNow = PerRun<bool>(false);

    /// Coins that the screen in front is about to pay.
    static inline int& currentReward = PerRun<int>(0);
    static inline int& winCounter = PerRun<int>(0);
    static inline int& totalWins = PerRun<int>(0);
    /// The level or challenge chosen from its list.
    static inline int& currentLevel = PerRun<int>(1);
    static inline int& totalLeagueLevels = PerRun<int>(0);
    static inline int& fightsPerTier = PerRun<int>(5);
    static inline int& playerRank = PerRun<int>(0);
    static inline std::string& oppName = PerRun<std::string>();

    /// Presses on the options screen's two hidden spots.
    static inline int& LeftClicks = PerRun<int>(0);
    static inline int& rightClicks = PerRun<int>(0);
    static inline bool& levelUnlockWithoutAd = PerRun<bool>(false);
    /// Hides the interface for recording.
    static inline bool& isVideoBuild = PerRun<bool>(false);
};

}  // namespace brawn
