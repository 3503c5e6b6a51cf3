/*
 * Checks how runs of wins and losses move the stored difficulty tier, and how the multipliers
 * behind it step and are repaired. Results go into the profile one by one, each followed by a
 * reload, and the outcome is read from both the preferences and the attributes.
 */
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "meta/difficulty/player_difficulty_profile.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using DifficultyTest = EngineTest;

TEST_F(DifficultyTest, ResultsMoveTheTierThatBattlesRead) {
    // An unset tier counts as 1 and tiers stay within 0 to 3. Three wins in a row raise it by one;
    // the first loss of a run lowers it, and so does the third. From 3, LL gives 2 and LLL gives
    // 1. In LWL the win breaks the run, so both losses count. A stored 99 acts as 3 and -7 as 0.
    const struct {
        std::optional<int> stored;
        std::string_view results;
        int tier;
        float health, level;
    } cases[]{
        {{}, "WW", -1, 1, 1},        {{}, "WWW", 2, 1.5f, 4}, {{}, "WWWWWWWWW", 3, 1.5f, 4},
        {{}, "WWWWWWL", 2, 1.5f, 4}, {{}, "L", 0, 0.75f, 1},  {{}, "LLL", 0, 0.75f, 1},
        {3, "LL", 2, 1.5f, 4},       {3, "LLL", 1, 1, 2},     {3, "LWL", 1, 1, 2},
        {2, "WWLW", 1, 1, 2},        {99, "L", 2, 1.5f, 4},   {-7, "WWW", 1, 1, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.results);
        Prefs::DeleteAll();
        if (row.stored) Prefs::SetInt("DDA_index", *row.stored);
        Instantiate(DifficultyProfileTemplate());
        Tick();
        PlayerDifficulityProfile& profile = *PlayerDifficulityProfile::_instance;
        for (const char result : row.results) {
            result == 'W' ? profile.IncreaseWinStreak() : profile.IncreaseLoseStreak();
            profile.LoadCustomDifficulity();
        }
        // -1 is the fallback for a missing key: two wins alone store no tier.
        EXPECT_EQ(Prefs::GetInt("DDA_index", -1), row.tier);
        EXPECT_EQ(profile.GetAttribute(AIAttributes::Health)->currentValue, row.health);
        EXPECT_EQ(profile.GetAttribute(AIAttributes::AI)->currentValue, row.level);
    }
}

TEST_F(DifficultyTest, AStepMayPassTheMaximumOnceButNeverTheMinimum) {
    DifficulitySettings setting;
    // Twenty steps are more than enough to reach either end, so the value read is the limit
    // itself.
    for (int i = 0; i < 20; ++i) setting.IncreaseLevel();
    EXPECT_EQ(setting.currentValue, 5.5f);
    for (int i = 0; i < 20; ++i) setting.DecreaseLevel();
    EXPECT_EQ(setting.currentValue, 0.5f);
}

TEST_F(DifficultyTest, AStoredMultiplierOutsideItsStepsIsMendedAndSaysSo) {
    const std::pair<float, float> cases[]{{1e30f, 5.5f}, {-3, 0.5f}, {5.5f, 5.5f}, {0.75f, 0.75f}};
    Instantiate(DifficultyProfileTemplate());
    Tick();
    PlayerDifficulityProfile& profile = *PlayerDifficulityProfile::_instance;
    for (const auto& [stored, mended] : cases) {
        Prefs::SetFloat("Power", stored);
        // Cleared for each case, so the count shows whether this one value was mended: one message
        // if so, none if it was kept. 5.5 is kept, being the highest value a step can reach.
        logged.clear();
        profile.LoadCustomDifficulity();
        EXPECT_EQ(profile.GetAttribute(AIAttributes::Power)->currentValue, mended) << stored;
        EXPECT_EQ(Prefs::GetFloat("Power"), mended) << stored;
        EXPECT_EQ(logged.size(), stored == mended ? 0u : 1u) << stored;
    }
}

}  // namespace
}  // namespace brawn
