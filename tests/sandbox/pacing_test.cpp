/*
 * Plays the tea break popup from activation to its end and checks its coin offer, its single
 * payment and its hold on the player's movement. Activating the popup draws an offer and freezes
 * the player; time alone then ends it.
 */
#include <set>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/profile/game_constants.h"
#include "framework/world/character_sandbox_movement.h"
#include "sandbox/pacing/tea_break.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class TeaBreakTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        EnterSandbox();
        popup = AddTeaBreak(Vexa::canvas->Owner());
    }
    void SitItOut() {
        // The extra tenth of a second carries the wait safely past the sum of both delays.
        RunFor(teabreakController::kSecondsBeforeAd + teabreakController::kSecondsAfterAd + 0.1f);
    }
    static bool CanMove() { return Vexa::player->Get<CharacterSandboxMovement>()->IsEnabled(); }

    Ref<GameObject> popup;
};

TEST_F(TeaBreakTest, PaysWhatItShowsOnceAndFreesThePlayerInAWorldWithNoStations) {
    const int before = GameConstants::GetIntPref(integerPref::Coins);
    const int shown = std::stoi(popup->SetActive(true).Get<teabreakController>()->money->text);
    EXPECT_FALSE(CanMove());
    SitItOut();
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(CanMove());
    // Waiting the same time again would show up a second payment.
    SitItOut();
    EXPECT_EQ(GameConstants::GetIntPref(integerPref::Coins), before + shown);
}

TEST_F(TeaBreakTest, OffersFrom100To150Coins) {
    std::set<int> offers;
    for (int i = 0; i < 600; ++i)
        offers.insert(popup->SetActive(false).SetActive(true).Get<teabreakController>()->number);
    EXPECT_EQ(*offers.begin(), 100);
    EXPECT_EQ(*offers.rbegin(), 150);
}

TEST_F(TeaBreakTest, LeavesFrozenAPlayerWhomAShowFrozeBeforeOrDuringIt) {
    for (const bool before : {true, false}) {
        // Undoes the freeze left by the round before, so that each round starts with a player who
        // can move.
        Vexa::ReleasePlayer();
        if (before) Vexa::FreezePlayer();
        popup->SetActive(true);
        // A freeze that arrives while the popup is already holding him must also outlast it.
        if (!before) Vexa::FreezePlayer();
        SitItOut();
        EXPECT_FALSE(CanMove()) << before;
    }
}

}  // namespace
}  // namespace brawn
