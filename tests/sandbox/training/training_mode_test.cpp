/*
 * Runs the training modes with the real player, from key presses to pay, facial expression, skin
 * and body size. Open replaces the current mode and publishes the new one through Vexa::gymModes,
 * where the rest of the sandbox finds it. Coins, income level and muscle are read back from the
 * stored preferences, so each test sets or compares them around the step it is about.
 */
#include "content/gym/training_modes.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/selectable.h"
#include "framework/character/expressions_manager.h"
#include "framework/character/morph_controller.h"
#include "sandbox/training/exercises.h"
#include "sandbox/training/idle_income.h"
#include "sandbox/training/morph_pulse.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class TrainingTest : public HubTest {
protected:
    TrainingTest() {
        EnterSandbox();
        Vexa::FreezePlayer();
    }

    TrainingMode& Open(const Template& from) {
        // The old mode has to go while the global still refers to it, and the new one is published
        // before OnShow runs.
        DestroyOwner(Vexa::gymModes);
        TrainingMode& mode = *Instantiate(from).Get<TrainingMode>();
        Vexa::gymModes = mode;
        mode.OnShow();
        Tick();
        return mode;
    }
    static int Stored(integerPref key) { return GameConstants::GetIntPref(key); }
    static const Material& Skin() {
        return Vexa::player->Get<MorphController>()->morphRenderer->materials[0];
    }
};

TEST_F(TrainingTest, ARepetitionPaysHalfTheIncomeAndOnlySquatsAndCurlsEarnTheComboBonus) {
    struct Case {
        Template mode;
        int incomeLevel, taps, pay;
    };
    // The pay is 5 plus 1 per income level. At nine taps, but not at eight, squats and curls add a
    // fifth: 15 becomes 18 at level 10, while the bench press stays at 15.
    const Case cases[]{{SquatsTemplate(), 0, 0, 5},       {SquatsTemplate(), 0, 8, 5},
                       {SquatsTemplate(), 0, 9, 6},       {CurlsTemplate(), 10, 9, 18},
                       {BenchPressTemplate(), 10, 9, 15}, {PushUpsTemplate(), 1, 9, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.name + " after " + std::to_string(c.taps) + " taps");
        GameConstants::SetIntPref(integerPref::Income_Level_, c.incomeLevel);
        Open(c.mode);
        for (int i = 0; i < c.taps; ++i) Press(Key::D);
        // Read after the taps, so that the difference covers the one call to GiveCoins.
        const int before = Stored(integerPref::Coins);
        Vexa::player->Get<IdleIncome>()->GiveCoins();
        EXPECT_EQ(Stored(integerPref::Coins) - before, c.pay);
        EXPECT_EQ(Alerts(HeaderMenu::kIncomeMessages).back(), "+" + std::to_string(c.pay));
    }
}

TEST_F(TrainingTest, ARepetitionWithNoModeRunningKeepsItsPayAndIsLogged) {
    GameConstants::SetIntPref(integerPref::Income_Level_, 0);
    Open(SquatsTemplate());
    // The player and his income component live on without a mode, so the repetition has nothing to
    // ask for a combo.
    DestroyOwner(Vexa::gymModes);
    Tick();
    const int before = Stored(integerPref::Coins);
    Vexa::player->Get<IdleIncome>()->GiveCoins();
    // The pay must already be stored when the failure is caught, and the failure is logged exactly
    // once.
    EXPECT_EQ(Stored(integerPref::Coins) - before, 5);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::StartsWith(
                                  "Developer check , NullReferenceException caught in income: ")));
}

TEST_F(TrainingTest, FaceAndSkinFollowTheEffort) {
    Open(SquatsTemplate());
    const ExpressionsManager& faces = *Vexa::player->Get<ExpressionsManager>();
    Press(Key::D);
    EXPECT_TRUE(faces.angryExp->IsActive());
    EXPECT_EQ(Skin().flush, 0);

    // Fifteen quick taps in all wear him out: crying takes the place of the angry face and the
    // skin turns red.
    for (int i = 0; i < 14; ++i) Press(Key::D);
    EXPECT_FALSE(faces.angryExp->IsActive());
    EXPECT_TRUE(faces.cryExp->IsActive());
    EXPECT_GT(Skin().flush, 0.4f);
}

TEST_F(TrainingTest, ALongSetEndsInOnePulseThatLeavesMuscleAndTheNormalSize) {
    TrainingMode& mode = Open(CurlsTemplate());
    const float normal = Vexa::player->LocalScale().y;
    float largest = normal;
    // Ten repetitions beyond the set leave time for the pulse to finish and for a wrong second one
    // to show. The 100 second limit ends the loop if the pay stops coming.
    while (std::ssize(Alerts(HeaderMenu::kIncomeMessages)) < kRepetitionsInASet + 10 && Time::Now() < 100) {
        mode.AutoPunch();
        Tick(3);
        largest = std::max(largest, Vexa::player->LocalScale().y);
    }
    // One pulse is worth 20, so a second would have made this 40.
    EXPECT_EQ(Stored(integerPref::MorphValue), 20);
    // The size is sampled every third tick and can miss the exact peak of 9/8, hence the
    // tolerance. The final size is compared exactly, so the pulse must restore it rather than
    // shrink back by steps that leave an error.
    EXPECT_NEAR(largest, normal * 9 / 8, 0.05f);
    EXPECT_EQ(Vexa::player->LocalScale().y, normal);
    EXPECT_EQ(Skin().flash, 0);
}

TEST_F(TrainingTest, APulseCutShortStillPutsTheBodyBack) {
    Open(SquatsTemplate());
    const Vec3 normal = Vexa::player->LocalScale();
    Vexa::player->Get<MorphPulse>()->PlayNewParticle(0);
    RunFor(0.2f);
    // Asserted, because the rest means nothing unless the pulse is really under way.
    ASSERT_EQ(Skin().flash, 1);

    // Removing the component in mid-pulse must do the whole ending: size, flash and faces are put
    // back, and the muscle is still granted.
    DestroyImmediate(Vexa::player->Get<MorphPulse>());
    Tick();
    EXPECT_EQ(Vexa::player->LocalScale(), normal);
    EXPECT_EQ(Skin().flash, 0);
    EXPECT_TRUE(Vexa::player->Get<ExpressionsManager>()->angryExp->Parent()->IsActive());
    EXPECT_EQ(Stored(integerPref::MorphValue), 20);
}

TEST_F(TrainingTest, EachBackButtonLogsItsAdSwitchInItsOwnWords) {
    struct Case {
        Template mode;
        const char* line;
    };
    // The lines differ only in capital letters, and StartsWith tells those apart.
    const Case cases[]{{SquatsTemplate(), "Back Button ads on:"},
                       {CurlsTemplate(), "Back Button ads on:"},
                       {BenchPressTemplate(), "Back button ads on:"},
                       {PushUpsTemplate(), "back button ads on:"},
                       {FarmPushUpsTemplate(), "back button ads on:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.name);
        TrainingMode& mode = Open(c.mode);
        RunFor(1.1f);
        // Two modes in a row share the same words, so a line left from the one before could pass
        // for this one's.
        logged.clear();
        mode.BackButton->GetInChildren<Button>()->Click();
        EXPECT_THAT(logged, ::testing::Contains(::testing::StartsWith(c.line)));
    }
}

}  // namespace
}  // namespace brawn
