/*
 * Checks the upgrade cards of the home screen, which sell a level for coins and offer a video when
 * the coins fall short. The fixture builds the cards under the canvas and reaches them through a
 * home object that stays asleep. Prefs hold the levels and coins, and a card shows a change only
 * after a redraw, so Set writes and redraws in one go. A tap either pays at once or sets
 * PluginCallbackManager::reward, which the test calls in place of a watched video. The last tests
 * run the tutorial, which frees one card at a time.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/widgets/upgrade_button.h"
#include "meta/home/default_main_menu.h"
#include "meta/upgrades/character_update_system.h"
#include "meta/upgrades/tutorial_update_buttons.h"
#include "meta/upgrades/upgrade_cards_layout.h"
#include "platform/platform.h"
#include "sandbox/stations/tutorial_exercise_controller.h"
#include "support/counting_analytics.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using enum integerPref;
using ::testing::ElementsAre;

class UpgradeCardsTest : public HubTest {
protected:
    UpgradeCardsTest() {
        Platform::Bound().analytics = &analytics;
        // The home screen only holds the references, so it stays asleep.
        home = CreateObject("Home").SetActive(false).Add<DefaultMainMenu>();
        Instantiate({"Cards", [this](GameObject& root) { AddUpgradeCards(root, *home); }},
                    &Vexa::canvas->Owner());
        // These are on before UpdateButtons is activated, so the card system finds them active
        // when it wakes.
        for (const auto& prop : {home->PushupButton, home->PushUpButtonFarm, home->BenchButton}) {
            prop->SetActive(true);
        }
        cards = home->UpdateButtons->SetActive(true).Get<CharacterUpdateSystem>();
        Tick();
    }

    static int Get(integerPref key) { return GameConstants::GetIntPref(key); }
    void Set(integerPref key, int value) {
        GameConstants::SetIntPref(key, value);
        cards->DisplayStats();
    }
    static void Tap(UpgradeCard& card) { card.UpdateButton->button->Click(); }
    static std::string Offer(const UpgradeCard& card) { return card.UpdateButton->offer.label->text; }

    /// Power, income and stamina: 'x' is locked, 'o' is free and '!' has the hand on it.
    std::string States() const {
        std::string states;
        for (const UpgradeCard* card : {&cards->damageData, &cards->incomeData, &cards->staminaData}) {
            const UpgradeButton& view = *card->UpdateButton;
            // The hand is looked at first, so a card that has it reads '!' whether or not it can
            // be pressed.
            states += view.finger->IsActive() ? '!' : view.button->IsInteractable() ? 'o' : 'x';
        }
        return states;
    }
    // The exercise object has to be active before its instance is read at the end. UpgradePower
    // then puts the hand on the first card and locks the other two.
    Tutorial_Exercise_Controller& BeginTutorial() {
        AddExerciseTutorial(Vexa::canvas->Owner()).SetActive(true);
        home->UpgradeButtonsTutorialimage->SetActive(true);
        Tutorial_Update_Buttons::instance->UpgradePower();
        return *Tutorial_Exercise_Controller::instance;
    }

    CountingAnalytics analytics;
    Ref<DefaultMainMenu> home;
    Ref<CharacterUpdateSystem> cards;
};

TEST_F(UpgradeCardsTest, EachCardSellsAStepForItsPriceAndAVideoWhenACoinShort) {
    // Each row gives the price at level 3 and the levels that one video adds. The first three
    // cards gain six, so 3 becomes 9, and the prop cards gain one.
    const struct {
        UpgradeCard& card;
        integerPref key;
        int priceAtThree;
        int videoLevels;
        const char* videoText;
    } rows[]{
        {cards->damageData, Power_Level_, 200, 6, " +6"},
        {cards->incomeData, Income_Level_, 200, 6, " +6"},
        {cards->staminaData, Stamina_Level_, 200, 6, " +6"},
        {cards->pushUpPropData, PropPrice, 600, 1, " Free"},
        {cards->pushUpPropFarmData, PropPriceFarm, 1500, 1, " Free"},
        {cards->Bench, BenchPrice, 1500, 1, " Free"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(NameOf(row.key));
        Set(row.key, 3);
        Set(Coins, row.priceAtThree);
        EXPECT_EQ(Offer(row.card), std::to_string(row.priceAtThree));
        Tap(row.card);
        EXPECT_EQ(Get(Coins), 0);
        EXPECT_EQ(Get(row.key), 4);
        EXPECT_EQ(row.card.UpdateButton->level->text, "4");
        // The purchase took the last coin, so no card can be paid for and each one has to show its
        // video text, not just the one tapped.
        for (const auto& other : rows) EXPECT_EQ(Offer(other.card), other.videoText);

        // Same level with one coin less: the tap changes nothing by itself, and the reward then
        // adds the levels without touching the coins.
        Set(row.key, 3);
        Set(Coins, row.priceAtThree - 1);
        Tap(row.card);
        EXPECT_EQ(Get(row.key), 3);
        PluginCallbackManager::reward();
        EXPECT_EQ(Get(row.key), 3 + row.videoLevels);
        EXPECT_EQ(Get(Coins), row.priceAtThree - 1);
        // Outlasts the guard between videos, which would otherwise swallow the tap for a video in
        // the next row.
        RunFor(2.1f);
    }
    // Six cards with one purchase and one video each make twelve events.
    EXPECT_EQ(analytics.events, 12);
    EXPECT_EQ(home->UpdateButtons->Find("RisingArrows"), nullptr);
}

TEST_F(UpgradeCardsTest, OneGuardCoversEveryCardsVideo) {
    Set(Coins, 0);
    Tap(cards->damageData);
    // At 1.9 seconds the guard still holds, so the tap on another card is ignored and the reward
    // remains that of the first. Another 0.2 seconds later the same tap gets through.
    RunFor(1.9f);
    Tap(cards->incomeData);
    EXPECT_EQ(PluginCallbackManager::reward, &PluginCallbackManager::Update_Damage);
    RunFor(0.2f);
    Tap(cards->incomeData);
    EXPECT_EQ(PluginCallbackManager::reward, &PluginCallbackManager::Update_Income);
}

TEST_F(UpgradeCardsTest, OffersFollowCoinsEarnedInTrainingOrWhileHidden) {
    // One coin short of the 100 that the card asks, so a single earned coin turns the offer from a
    // video into a price.
    Set(Coins, 99);
    GameConstants::UpdateCoins(1);
    DefaultMainMenu::updateCards();
    EXPECT_EQ(Offer(cards->incomeData), "100");

    // The coin is taken while the cards are hidden and updateCards is not called, so switching
    // them on has to bring the offer up to date.
    home->UpdateButtons->SetActive(false);
    GameConstants::UpdateCoins(-1);
    home->UpdateButtons->SetActive(true);
    EXPECT_EQ(Offer(cards->incomeData), " +6");

    // The callback is static and outlives the cards. It must be emptied with them, or a later call
    // would reach a destroyed object.
    DestroyImmediate(home->UpdateButtons);
    EXPECT_FALSE(DefaultMainMenu::updateCards);
}

TEST_F(UpgradeCardsTest, StaminaReachesTheFighterAtOnce) {
    // A fighter has to be set first, or there would be nobody for the new stamina to reach. His
    // gauge holds whole points, so the fraction is cut off.
    Vexa::SetPlayer1(Vexa::CurrentCharacter());
    Set(Stamina_Level_, 30);
    cards->Video_Addition_Stamina();
    EXPECT_EQ(Vexa::GetPlayer1()->maxGaugePoints, static_cast<int>(GameConstants::GetStamina()));
}

TEST_F(UpgradeCardsTest, APropCardShowsThePropThatItSells) {
    std::vector<std::string> shown;
    // Level 3 shows the car, while 4, 5 and -1 show the tyre as level 0 does, so a level outside
    // the range still gets a heading.
    for (const int level : {0, 3, 4, 5, -1}) {
        Set(PushUpProp_Level_, level);
        shown.push_back(cards->pushUpPropData.UpdateButton->heading->text);
    }
    EXPECT_THAT(shown, ElementsAre("Tyre", "Car", "Tyre", "Tyre", "Tyre"));
}

TEST_F(UpgradeCardsTest, TheTutorialOffersOneCardAtATimeAndOnlyCoinsAdvanceIt) {
    EXPECT_EQ(States(), "ooo");
    Tutorial_Exercise_Controller& exercise = BeginTutorial();
    EXPECT_EQ(States(), "!xx");
    Tap(cards->damageData);
    EXPECT_EQ(States(), "x!x");

    // Without coins the tap leads to a video. Its reward must not move the hand on, so the income
    // card keeps it until it is paid for.
    Set(Coins, 0);
    Tap(cards->incomeData);
    PluginCallbackManager::reward();
    EXPECT_EQ(States(), "x!x");

    Set(Coins, 1000);
    Tap(cards->incomeData);
    EXPECT_EQ(States(), "xx!");
    EXPECT_FALSE(exercise.Upgraded);
    Tap(cards->staminaData);
    // The end of the tutorial is read after a tick: the cards are free again, the exercise knows
    // of the upgrade and the tutorial's instance is gone.
    Tick();
    EXPECT_EQ(States(), "ooo");
    EXPECT_TRUE(exercise.Upgraded);
    EXPECT_FALSE(Tutorial_Update_Buttons::instance);
}

TEST_F(UpgradeCardsTest, ATutorialCutShortLeavesNoCardLocked) {
    // Destroys the exercise component while the hand is on the first card. The other two are
    // locked at that moment and would stay so if the tutorial did not free them as it goes.
    DestroyImmediate(Ref<Component>{BeginTutorial()});
    Tick(2);
    EXPECT_EQ(States(), "ooo");
    EXPECT_FALSE(home->UpgradeButtonsTutorialimage->IsActive());
}

}  // namespace
}  // namespace brawn
