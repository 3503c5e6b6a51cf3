/*
 * Sets up slap bouts at chosen levels and checks health, power, pay and bought upgrades, mostly by
 * calling the slap methods directly and not by waiting for animations. The running values are
 * static and shared by both slappers, so Begin rebuilds the bout to reset them between cases.
 * Level and tutorial state come from preferences written before the bout is created.
 */
#include "content/bouts/slap.h"
#include "battles/slap/canvas_manager.h"
#include "battles/slap/game_controller.h"
#include "battles/slap/global_values.h"
#include "battles/slap/slapper.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/difficulty/player_difficulty_profile.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using Values = GlobalValues;

class SlapTest : public HubTest {
protected:
    // The returned controller belongs to the bout just built and is gone after the next Begin, so
    // callers fetch it again for each case.
    GameController& Begin(int level) {
        Prefs::SetInt("Level", level);
        Prefs::SetInt("SlapTutShown", 1);
        Vexa::SetStage(config.stages[0]);
        Vexa::SetPlayer2(config.characters[0]);
        DestroyImmediate(bout_);
        bout_ = Instantiate(SlapModeTemplate());
        Tick(2);
        return *FindComponent<GameController>();
    }
    static int Coins() { return GameConstants::GetIntPref(integerPref::Coins); }

    Ref<GameObject> bout_;
};

TEST_F(SlapTest, TheLevelSetsTheOpponentsHealthAndPower) {
    const struct {
        // Health does not simply rise with the level: level 3 has 152 and level 4 has 115. The
        // power range does move up each time.
        int level, health, weakest, strongest;
    } rows[]{{1, 102, 20, 41}, {3, 152, 26, 55}, {4, 115, 29, 62}};
    for (const auto& row : rows) {
        GameController& duel = Begin(row.level);
        EXPECT_EQ(Values::EnemyHealth, row.health);
        EXPECT_FALSE(Values::isBonus);
        int weakest = 1000, strongest = 0;
        // Power is drawn at random, so it takes many draws to meet both ends of a range; the
        // widest, 29 to 62, has 34 values.
        for (int i = 0; i < 500; ++i) {
            duel.enemy->Slap();
            weakest = std::min(weakest, Values::Power);
            strongest = std::max(strongest, Values::Power);
        }
        EXPECT_EQ(weakest, row.weakest);
        EXPECT_EQ(strongest, row.strongest);
    }
}

TEST_F(SlapTest, AHitCountsOnceAndOnlyALethalOnePays) {
    const struct {
        bool byPlayer;
        // At level 3 the opponent has 152 health and the player 100, so each pair of rows lies one
        // point either side of a lethal hit. Being knocked out still pays 150.
        int power, left, paid;
    } rows[]{{true, 151, 1, 0}, {true, 152, 0, 300}, {false, 99, 1, 0}, {false, 100, 0, 150}};
    for (const auto& row : rows) {
        GameController& duel = Begin(3);
        const int before = Coins();
        // The cast gives both branches the common base type, so that one reference can name either
        // side.
        Slapper& slapper = row.byPlayer ? static_cast<Slapper&>(*duel.player) : *duel.enemy;
        Values::SetPower(row.power);
        slapper.SlapHit();
        // The repeat must do nothing: a second hit of 151 would finish the opponent and pay.
        slapper.SlapHit();
        EXPECT_EQ(row.byPlayer ? Values::EnemyHealth : Values::PlayerHealth, row.left);
        EXPECT_EQ(Coins() - before, row.paid);
    }
}

TEST_F(SlapTest, ASuperSlapNeitherStacksNorLasts) {
    GameController& duel = Begin(1);
    duel.canvasmanager->RewardDoubleSlapPower();
    // A doubling that stacked would give 140; it stays at 70 and drops to 35 after one hit.
    duel.canvasmanager->RewardDoubleSlapPower();
    EXPECT_EQ(Values::MaxPower, 70);
    duel.player->SlapHit();
    EXPECT_EQ(Values::MaxPower, 35);
}

TEST_F(SlapTest, BoughtHealthAndTheDifficultyTierLeaveEachOtherAlone) {
    auto& difficulty = *Instantiate(DifficultyProfileTemplate()).Get<PlayerDifficulityProfile>();
    Begin(1).canvasmanager->IncreaseHealth();
    difficulty.SetCustomDifficulity(difficulty.highDifficulity);
    // The multiplier of the high tier, kept to compare with after the next purchase.
    const float multiplier = difficulty.GetAttribute(AIAttributes::Health)->currentValue;

    GameController& duel = Begin(1);
    // The purchase made in the first bout lasts into this one, and the high tier has not changed
    // it.
    EXPECT_EQ(Values::PlayerHealth, 110);
    duel.canvasmanager->IncreaseHealth();
    // Loads the tier again, so a purchase that had overwritten its stored health would show up in
    // the comparison.
    difficulty.LoadCustomDifficulity();
    EXPECT_EQ(difficulty.GetAttribute(AIAttributes::Health)->currentValue, multiplier);
}

}  // namespace
}  // namespace brawn
