/*
 * Checks the welcome back page, which offers a locked kit or head gear, and the loot box panel,
 * where one pick is free. The fixture plugs in its own analytics, enters the sandbox and builds
 * either page on the current screen. Clicking an offer leaves a function in
 * PluginCallbackManager::reward, and the tests call it themselves to stand for the earned reward.
 * Random choices are checked by repeating them and collecting the results in a set.
 */
#include <set>

#include "engine/prefs/prefs.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/character/props_manager.h"
#include "meta/loot_boxes/loot_boxes.h"
#include "meta/welcome_back/welcome_back_controller.h"
#include "platform/platform.h"
#include "services/rewards/plugin_callback_manager.h"
#include "support/counting_analytics.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using enum LootPrize::economy;

class GiftsTest : public HubTest {
protected:
    GiftsTest() {
        // Bound before the sandbox is entered, so that anything reported on the way in already
        // reaches it. The pointer is to a member of this fixture.
        Platform::Bound().analytics = &analytics;
        EnterSandbox();
    }

    static PropsManager& Props() { return *Vexa::player->Get<PropsManager>(); }
    // Writes ownership for each item, so anything not listed becomes owned, whatever an earlier
    // call left locked.
    static void LockOnly(const std::vector<PropsData>& props, const std::set<int>& locked) {
        for (int i = 0; i < std::ssize(props); ++i)
            GameConstants::UnlockItem(GameConstants::OwnershipKey(props[i].id), !locked.contains(i));
    }
    WelcomeBackController& Welcome() {
        GameObject& page = AddWelcomeBackPage(Vexa::currentScreen->Owner()).SetActive(true);
        Tick();
        return *page.Get<WelcomeBackController>();
    }
    LootBoxeListiner& Boxes(std::vector<LootPrize> prizes) {
        GameObject& root = Vexa::currentScreen->Owner().AddChild(LootBoxesTemplate(std::move(prizes)));
        Tick();
        return *root.Get<LootBoxeListiner>();
    }
    // Looks a box up by its present place, not its identity; after a trade the same place yields
    // another box.
    static LootBox& BoxAt(LootBoxeListiner& panel, int place) {
        return *panel.boxesContainer->Child(place).Get<LootBox>();
    }

    CountingAnalytics analytics;
};

TEST_F(GiftsTest, EveryLockedKitButTheFirstCanBeOfferedAndNoOther) {
    struct Case {
        std::set<int> locked, offered;
    };
    for (const Case& c : {Case{{2}, {2}}, Case{{0, 1}, {1}}, Case{{1, 3, 5}, {1, 3, 5}}}) {
        LockOnly(Props().kits, c.locked);
        std::set<int> offered;
        // Sixty draws make it very unlikely that one of at most three kits is missed by chance.
        for (int i = 0; i < 60; ++i) offered.insert(WelcomeBackController::ReturnindexKits());
        EXPECT_EQ(offered, c.offered);
    }
    LockOnly(Props().kits, {0});
    // With kit 0 alone locked there is no kit to offer, and the page falls back to +5000.
    EXPECT_EQ(Welcome().Title->text, "+5000");
}

TEST_F(GiftsTest, AGiftedKitOrHeadGearIsOwnedWornAndStored) {
    LockOnly(Props().kits, {3});
    LockOnly(Props().headGear, {2, 4});
    WelcomeBackController& kitPage = Welcome();
    EXPECT_EQ(kitPage.Title->text, "NEW KIT!");
    kitPage.Claim->Click();
    ASSERT_EQ(PluginCallbackManager::reward, &PluginCallbackManager::UnlockKitWelcomeBack);
    EXPECT_EQ(kitPage.adProp.id, Props().kits[3].id);
    PluginCallbackManager::reward();
    EXPECT_FALSE(kitPage.Owner().IsActive());

    WelcomeBackController& page = Welcome();
    page.SetUpBandanaOffer();
    page.Claim->Click();
    ASSERT_EQ(PluginCallbackManager::reward, &PluginCallbackManager::UnlockHeadGearWelcomeBack);
    PluginCallbackManager::reward();
    // Kit 3 was the only one locked. Of head gear 2 and 4 the first is given, which leaves 4 as
    // the next offer.
    EXPECT_EQ(std::pair(Props().kitIndex, Props().headGearIndex), std::pair(3, 2));
    EXPECT_FALSE(WelcomeBackController::CheckKits());
    EXPECT_EQ(WelcomeBackController::ReturnindexHeadGear(), 4);

    // Changes what is worn without storing it, so the next call must bring back 3 and 2 from the
    // profile.
    Props().ChangeProps(0, 0);
    Props().SetPlayerOneProps(Vexa::GetCharacterID(0));
    EXPECT_EQ(std::pair(Props().kitIndex, Props().headGearIndex), std::pair(3, 2));
}

TEST_F(GiftsTest, OnlyMoneyCountsAndOnlyTheFirstPickIsFree) {
    struct Case {
        LootPrize prize;
        const char* label;
        int coins;
    };
    for (const Case& c : {Case{{Coins, 50}, "50 Coins", 50}, Case{{Dollars, 7}, "7 Dollars", 7},
                          Case{{Gems, 10}, "10 Gems", 0}, Case{{Bundle, 500}, "500 Coins", 500}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.prize.Label(), c.label);
        // Two equal prizes make the order of the boxes irrelevant, and a second pick that counted
        // would double the sum.
        LootBoxeListiner& panel = Boxes({c.prize, c.prize});
        const int before = GameConstants::GetIntPref(integerPref::Coins);
        panel.lootBoxClick(BoxAt(panel, 0));
        panel.lootBoxClick(BoxAt(panel, 1));
        EXPECT_TRUE(panel.claimBtn->IsActive());
        panel.ClaimReward();
        EXPECT_EQ(GameConstants::GetIntPref(integerPref::Coins), before + c.coins);
    }
    // The panel must leave behind a date that can be parsed again.
    EXPECT_TRUE(DateTime::Parse(Prefs::GetString(LootBoxeListiner::kDateKey)));
}

TEST_F(GiftsTest, EveryPanelDealsItsBoxesAfresh) {
    std::set<std::vector<int>> orders;
    for (int panel = 0; panel < 40; ++panel) {
        LootBoxeListiner& boxes = Boxes({{Coins, 1}, {Coins, 2}, {Coins, 3}});
        std::vector<int> order;
        // The three values differ, so the list tells which box lies where. Three boxes have 3! = 6
        // orders, and the repeats must meet all of them.
        for (int place = 0; place < 3; ++place) order.push_back(BoxAt(boxes, place).prize.economeyValue);
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(GiftsTest, TheRemoveAdsBoxGivesItsPlaceToANeighbour) {
    for (const auto& [tapped, neighbour] : {std::pair{0, 1}, {1, 2}, {2, 1}}) {
        LootBoxeListiner& panel = Boxes({{Coins, 1}, {Coins, 2}, {Coins, 3}});
        // Set after dealing, since the panel shuffles the prizes it is given.
        BoxAt(panel, tapped).prize = {RemoveAds};
        LootBox& opened = BoxAt(panel, neighbour);
        panel.lootBoxClick(BoxAt(panel, tapped));
        // The neighbour is the next box, or the previous one for the last place: 0 trades with 1,
        // 1 with 2, 2 with 1. The reference taken before the tap shows that the box itself moved.
        EXPECT_EQ(&BoxAt(panel, tapped), &opened);
        EXPECT_EQ(GameConstants::currentReward, opened.prize.economeyValue);
    }
}

TEST_F(GiftsTest, NoBoxOpensTwiceAndLeavingKeepsWhatWasRevealed) {
    LootBoxeListiner& panel = Boxes({{Coins, 1}, {Coins, 1}, {Coins, 1}});
    const LootPrize prizes[]{{RemoveAds}, {Coins, 20}, {Coins, 300}};
    for (int place = 0; place < 3; ++place) BoxAt(panel, place).prize = prizes[place];
    LootBox& removeAds = BoxAt(panel, 0);
    panel.lootBoxClick(BoxAt(panel, 1));
    RunFor(2);
    // The RemoveAds box would only trade with the open one.
    std::vector<bool> offered;
    for (int place = 0; place < 3; ++place) offered.push_back(BoxAt(panel, place).vidBtn->IsActive());
    EXPECT_EQ(offered, (std::vector{false, false, true}));
    // Neither the open box nor the RemoveAds box may change the reward, even if an ad is watched
    // for it; 20 stays from the first pick.
    for (LootBox* box : {&removeAds, &BoxAt(panel, 1)}) {
        panel.WatchAd(*box);
        PluginCallbackManager::reward();
    }
    EXPECT_EQ(GameConstants::currentReward, 20);

    const int before = GameConstants::GetIntPref(integerPref::Coins);
    panel.isMiniGame = true;
    // Leaving through the back button pays the 20 already revealed, without ClaimReward being
    // called.
    panel.backBtn();
    EXPECT_EQ(GameConstants::GetIntPref(integerPref::Coins), before + 20);
}

}  // namespace
}  // namespace brawn
