/*
 * Covers the level selection screen, the progress bar on it, the opponents that its levels
 * produce, and the mode selection screen that leads there. The stored Current_Max_Level drives
 * nearly all of it: the highest level open is one above it, up to the twentieth, and the cards,
 * the bar and the page shown must agree on that. OpenLevels and OpenModes write the preference
 * first and then show a fresh screen, since a screen takes its state from the store as it starts.
 * Clicks then go through the real buttons, and the tests read back the alerts, the stored values,
 * the fighters in Vexa and the name of the current screen.
 */
#include <limits>
#include <map>

#include "content/characters/opponents.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/match/level_opponent.h"
#include "meta/levels/default_levels_menu.h"
#include "meta/levels/default_mode_selection_menu.h"
#include "meta/levels/levels.h"
#include "meta/levels/levels_bar_listener.h"
#include "meta/levels/mode_card.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using enum integerPref;
using Condition = LevelsBarListener::CardConditions;

struct DeafAnalytics final : Analytics {
    void SetConsent(const AnalyticsConsent&) override {}
    // The callback is dropped without being called, so whatever waits for its answer does not go
    // ahead in these tests.
    void CheckAndFixDependencies(std::function<void(bool)>) override {}
    void SetCrashReportsEnabled(bool) override {}
    void LogEvent(const std::string&, const AnalyticsParameters&) override {}
};

class LevelsTest : public HubTest {
protected:
    LevelsTest() {
        // Members are built before the constructor's body runs, so this address already belongs to
        // a live object, which lasts as long as the test's own part of the fixture.
        Platform::Bound().analytics = &analytics;
        config.beginners = LeagueOpponents(Leagues::Beginner);
        config.gameGUI.modeSelectionScreen = ModeSelectionMenuTemplate();
        config.gameGUI.levelModeScreen = LevelsMenuTemplate();
    }

    DefaultLevelsMenu& OpenLevels(int currentMaxLevel) {
        GameConstants::SetIntPref(Current_Max_Level, currentMaxLevel);
        DefaultLevelsMenu& menu = Show<DefaultLevelsMenu>(config.gameGUI.levelModeScreen);
        Tick(2);
        return menu;
    }
    DefaultModeSelectionMenu& OpenModes(int currentMaxLevel) {
        GameConstants::SetIntPref(Current_Max_Level, currentMaxLevel);
        DefaultModeSelectionMenu& menu = Show<DefaultModeSelectionMenu>(config.gameGUI.modeSelectionScreen);
        Tick(2);
        return menu;
    }
    // A missing card throws and so fails the test by name, which lets callers use the reference
    // without a check.
    static ModeCard& CardOf(DefaultModeSelectionMenu& menu, GameMode mode) {
        for (const Ref<ModeCard>& card : menu.modeData) {
            if (card->gameMode == mode) return *card;
        }
        throw std::out_of_range("no such mode card");
    }
    // One less than the highest level open: a stored 1 means that levels 1 and 2 can be played.
    static int Level() { return GameConstants::GetIntPref(Current_Max_Level); }
    /// In capitals, as shown.
    static std::string LastAlert() {
        const std::vector<std::string> alerts = Alerts();
        return alerts.empty() ? "" : alerts.back();
    }

    DeafAnalytics analytics;
};

/// What a card shows: its button's operation, its number, and whether the lock and the video offer are up.
struct CardFace {
    std::string operation;
    std::string number;
    bool lock = false;
    bool video = false;
    // Compares all four members, so a test can check a whole card in a single expectation.
    bool operator==(const CardFace&) const = default;
    // GoogleTest finds this by argument lookup and uses it in failure messages, in place of a dump
    // of the object's bytes.
    friend void PrintTo(const CardFace& face, std::ostream* out) {
        *out << face.operation << " \"" << face.number << "\"" << (face.lock ? " locked" : "")
             << (face.video ? " for a video" : "");
    }
};

CardFace FaceOf(const Levels& card) {
    return {card.button->Name(), card.playerNumber->text, card.lockImage->IsActive(),
            card.adImage->IsActive()};
}

TEST_F(LevelsTest, ANewProfileOpensTheFirstTwoLevelsAndOffersTheThirdForAVideo) {
    DefaultLevelsMenu& menu = OpenLevels(1);
    ASSERT_EQ(menu.cards.size(), 20u);
    const std::vector<CardFace> expected{{"ClickButton", "1", false, false},
                                         {"ClickButton", "2", false, false},
                                         {"LevelLocked", "", true, true},
                                         {"LevelLocked", "", true, false}};
    // The first three cards have faces of their own, and the 17 from index 3 on share the last
    // entry: locked, with no video offered.
    for (int card = 0; card < 20; ++card) {
        SCOPED_TRACE(card);
        EXPECT_EQ(FaceOf(*menu.cards[card]), expected[std::min(card, 3)]);
    }
    // The highest one open is lit, as the bar marks it.
    EXPECT_EQ(menu.cards[0]->cardBackground->color, menu.cards[0]->unlockedImage);
    EXPECT_EQ(menu.cards[1]->cardBackground->color, menu.cards[1]->currentImage);
}

TEST_F(LevelsTest, OnlyTheNextLevelOpensAndOnlyOnceForAVideo) {
    DefaultLevelsMenu& menu = OpenLevels(1);
    // Cards are indexed from 0, so this is level 5. With level 2 the highest open, it is too far
    // ahead to be offered, and the click ends in an alert.
    menu.cards[4]->button->Click();
    EXPECT_EQ(LastAlert(), "LEVEL LOCKED");
    EXPECT_EQ(Level(), 1);

    // Level 3 is the next in line. The click only registers what the reward will be and which card
    // it is for; the store changes when the reward is called.
    menu.cards[2]->button->Click();
    EXPECT_EQ(PluginCallbackManager::reward, &PluginCallbackManager::UnlockLevel);
    EXPECT_EQ(PluginCallbackManager::extraScripts.Get(), menu.cards[2].Get());
    EXPECT_EQ(Level(), 1) << "opened before the video was watched";

    // Called twice to stand for a repeated callback: the second must not raise the stored level to
    // 3.
    PluginCallbackManager::reward();
    PluginCallbackManager::reward();
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(FaceOf(*menu.cards[2]), (CardFace{"ClickButton", "3", false, false}));
    // The offer moves on by one card, as level 4 is now the next to open.
    EXPECT_EQ(FaceOf(*menu.cards[3]), (CardFace{"LevelLocked", "", true, true}));
    EXPECT_EQ(menu.cards[1]->cardBackground->color, menu.cards[1]->unlockedImage);
    EXPECT_EQ(menu.cards[2]->cardBackground->color, menu.cards[2]->currentImage);
    EXPECT_EQ(menu.levelsBar->currentLevel, 3);
}

TEST_F(LevelsTest, TheDebugSwitchOpensTheNextLevelWithoutAVideo) {
    // A stored 4 leaves level 5 as the highest open, so card 5, which is level 6, is the next one.
    DefaultLevelsMenu& menu = OpenLevels(4);
    GameConstants::levelUnlockWithoutAd = true;
    menu.cards[5]->button->Click();
    EXPECT_EQ(Level(), 5);
    // Gives the list time to slide. Level 6 is the first of the second page, at five cards a page.
    RunFor(1);
    EXPECT_EQ(menu.scrollView->Page(), 1) << "the new level's page";
}

TEST_F(LevelsTest, TheScreenOpensOnThePageOfTheProfilesLevel) {
    // The page is the stored level divided by five, capped at the last of the four: 4 gives page
    // 0, 5 gives page 1, and 25 would give 5 but stays at 3.
    for (const auto& [level, page] : {std::pair{1, 0}, {4, 0}, {5, 1}, {19, 3}, {25, 3}}) {
        SCOPED_TRACE(level);
        const DefaultLevelsMenu& menu = OpenLevels(level);
        EXPECT_EQ(menu.scrollView->Page(), page);
        for (int dot = 0; dot < 4; ++dot)
            EXPECT_EQ(menu.pageDots[dot]->Child(0).IsActive(), dot == page) << dot;
    }
    // By the rule above, 12 would open page 2, but the tutorial holds the screen on the first.
    GameConstants::isTutorial = true;
    EXPECT_EQ(OpenLevels(12).scrollView->Page(), 0);
}

TEST_F(LevelsTest, ALevelGoesRoundTheBeginnersEverStrongerAndNeverAsTheirBoss) {
    // Without a boss in the list, the checks below that no opponent is one would prove nothing.
    ASSERT_TRUE(config.beginners.back().isFinalBoss);
    struct Case {
        int level;
        std::string name;
        int health;
        float damage;
    };
    // Damage is a scale on what the league's opponents hit for.
    const float league = static_cast<float>(GameConstants::GetOpponentDamage());
    // LevelOpponent counts from 0. Each level adds 50 health and a tenth of the damage, so 19
    // gives 300 + 19 * 50 = 1250 and 1 + 1.9 = 2.9. The two beginners take turns, so odd indices
    // get the second, who is the final boss in his own league.
    for (const Case& c : {Case{0, "Noodle Ned", 300, 1}, Case{1, "Gym Bro Joe", 350, 1.1f},
                          Case{2, "Noodle Ned", 400, 1.2f}, Case{19, "Gym Bro Joe", 1250, 2.9f}}) {
        SCOPED_TRACE(c.level);
        const std::optional<CharacterInfo> opponent = Match::LevelOpponent(c.level);
        ASSERT_TRUE(opponent);
        EXPECT_EQ(opponent->characterName, c.name);
        EXPECT_EQ(opponent->lifePoints, c.health);
        EXPECT_FLOAT_EQ(opponent->baseDamage, league * c.damage);
        EXPECT_FALSE(opponent->isFinalBoss || opponent->isTierBoss);
        EXPECT_EQ(opponent->charType, CharacterType::Grunt);
    }
    EXPECT_TRUE(config.beginners.back().isFinalBoss) << "the league's own list was changed";
    // An empty list leaves nobody to take a turn, and the answer is an empty optional.
    config.beginners.clear();
    EXPECT_FALSE(Match::LevelOpponent(0));
}

TEST_F(LevelsTest, AnOpenLevelSetsBothFightersUpBeforeTheChoiceOfAFighter) {
    DefaultLevelsMenu& menu = OpenLevels(3);
    // Two sets are given to the card so that their number can be recognised on player 2 after the
    // click.
    menu.cards[3]->aiInstructions = {AIInstructionsSet{}, AIInstructionsSet{}};
    menu.cards[3]->button->Click();
    ASSERT_TRUE(Vexa::GetPlayer2());
    // Card 3 is index 3 for the opponent, so 300 + 3 * 50, while currentLevel below counts from 1
    // and says 4.
    EXPECT_EQ(Vexa::GetPlayer2()->lifePoints, 450);
    EXPECT_EQ(Vexa::GetPlayer2()->aiInstructionsSet.size(), 2u);
    EXPECT_EQ(GameConstants::currentLevel, 4);
    EXPECT_EQ(Vexa::GetPlayer1()->lifePoints, GameConstants::GetHealth());
    EXPECT_FLOAT_EQ(Vexa::GetPlayer1()->baseDamage, GameConstants::GetDamage());
    EXPECT_EQ(LastAlert(), "COMING SOON") << "with no character selection in the build";

    config.gameGUI.playerSelectionScreen = Blank("Selection");
    // A second choice must replace the fighter set up by the first, so player 2 goes back to the
    // opponent of level 1.
    menu.cards[0]->button->Click();
    FinishFade();
    EXPECT_EQ(ScreenName(), "Selection");
    EXPECT_EQ(Vexa::GetPlayer2()->characterName, "Noodle Ned");
}

TEST_F(LevelsTest, TheBarAndTheCardsAgreeOnWhichLevelsAreOpen) {
    using enum LevelsBarListener::CardConditions;
    // The last, as a damaged store may hold it.
    for (const int profile : {1, 2, 3, 4, 7, 18, 19, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(profile);
        const DefaultLevelsMenu& menu = OpenLevels(profile);
        const LevelsBarListener& bar = *menu.levelsBar;
        for (int i = 0; i < 4; ++i) {
            const int level = bar.otherLevels[i];
            SCOPED_TRACE(level);
            const Levels& card = *menu.cards.at(level - 1);
            // The highlight colour counts on an open card only, so a locked one cannot pass for
            // the current level.
            const bool current = !card.IsLocked() && card.cardBackground->color == card.currentImage;
            // The order matters: a boss level that is also the current one shows as selected, and
            // a boss level still locked shows as a boss and not as locked.
            const Condition expected = current                           ? isSelected
                                       : LevelsRules::IsBossLevel(level) ? isBoss
                                       : card.IsLocked()                 ? isLocked
                                                                         : isUnlocked;
            EXPECT_EQ(LevelsBarListener::ConditionOf(level, bar.currentLevel), expected);
        }
    }
}

TEST_F(LevelsTest, TheBarShowsTheBlockOfFourThatHoldsTheHighestLevelOpen) {
    using enum LevelsBarListener::CardConditions;
    struct Case {
        int profile;
        std::array<int, 4> boxes;
        std::array<Condition, 4> looks;
        std::string number;
    };
    // Blocks start at 1, 5, 9 and so on. A stored 3 makes level 4 the highest open, still in the
    // first block, while a stored 4 makes it 5 and moves the bar to the next. The fourth box of a
    // block is its boss, which has no number even when selected, hence the empty strings.
    const Case cases[]{
        {1, {1, 2, 3, 4}, {isUnlocked, isSelected, isLocked, isBoss}, "2"},
        {2, {1, 2, 3, 4}, {isUnlocked, isUnlocked, isSelected, isBoss}, "3"},
        {3, {1, 2, 3, 4}, {isUnlocked, isUnlocked, isUnlocked, isSelected}, ""},
        {4, {5, 6, 7, 8}, {isSelected, isLocked, isLocked, isBoss}, "5"},
        {7, {5, 6, 7, 8}, {isUnlocked, isUnlocked, isUnlocked, isSelected}, ""},
        // All twenty open, and a profile beyond them, as a damaged one might be.
        {19, {17, 18, 19, 20}, {isUnlocked, isUnlocked, isUnlocked, isSelected}, ""},
        {25, {17, 18, 19, 20}, {isUnlocked, isUnlocked, isUnlocked, isSelected}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        LevelsBarListener& bar = *OpenLevels(c.profile).levelsBar;
        EXPECT_EQ(bar.otherLevels, c.boxes);
        for (int i = 0; i < 4; ++i) {
            const LevelsBarListener::LevelBoxTemplate& box = bar.levelBoxes[i];
            EXPECT_EQ(LevelsBarListener::ConditionOf(bar.otherLevels[i], bar.currentLevel), c.looks[i]);
            // Boxes other than the selected one hide their number, and the colour, cursor and fill
            // checks further down do not apply to them.
            if (c.looks[i] != isSelected) {
                EXPECT_FALSE(box.levelNum->Owner().IsActive());
                continue;
            }
            // An empty number in the table doubles as the mark of a selected boss.
            const bool boss = c.number.empty();
            EXPECT_EQ(box.boxBase->color, boss ? bar.bossCard.color : bar.selectedCard.color);
            EXPECT_EQ(box.levelNum->Owner().IsActive(), !boss);
            if (!boss) {
                EXPECT_EQ(box.levelNum->text, c.number);
            }
            EXPECT_EQ(bar.cursor->Parent(), &box.boxBase->Owner());
            // The bar fills to the middle of the selected box: the second of four gives 1.5 / 4 =
            // 0.375.
            EXPECT_FLOAT_EQ(bar.flowBar->FillAmount(), (i + 0.5f) / 4);
        }
    }
}

TEST_F(LevelsTest, TheOtherModesOpenAfterTheirLevelsAndStayOpen) {
    struct Case {
        GameMode mode;
        int level;
        std::string alert;
        bool unlocked;
    };
    // Each mode is tried one level short of its limit and exactly on it, so the limit itself must
    // be enough.
    for (const Case& c : {Case{GameMode::NetworkGame, 4, "UNLOCK AFTER 5 LEVELS", false},
                          Case{GameMode::NetworkGame, 5, "MODE UNLOCKED", true},
                          Case{GameMode::Challanges, 9, "UNLOCK AFTER 10 LEVELS", false},
                          Case{GameMode::Challanges, 10, "MODE UNLOCKED", true}}) {
        SCOPED_TRACE(std::string{NameOf(c.mode)} + " at " + std::to_string(c.level));
        // Locks the mode again, since an earlier case may have stored it as opened.
        GameConstants::SetPref(NameOf(c.mode), 0);
        ModeCard& card = CardOf(OpenModes(c.level), c.mode);
        ASSERT_TRUE(card.IsLocked());
        // Clicking a locked card is what tests the level and, if it suffices, stores the mode as
        // opened. Reaching the level alone leaves the card locked, as the assertion above shows.
        card.button->Click();
        EXPECT_EQ(LastAlert(), c.alert);
        EXPECT_EQ(card.IsLocked(), !c.unlocked);
        EXPECT_EQ(GameConstants::GetPref(NameOf(c.mode)), c.unlocked ? 1 : 0);
        // Once opened, fewer levels do not close it again.
        if (c.unlocked) {
            // The stored mark now decides, and not the level, which is back at 1.
            EXPECT_FALSE(CardOf(OpenModes(1), c.mode).IsLocked());
        }
    }
}

TEST_F(LevelsTest, TheLevelsCardIsAlwaysOpenAndLeadsToTheLevels) {
    DefaultModeSelectionMenu& menu = OpenModes(1);
    // Showing the screen is enough for this mode to be stored as open, with no click on its card.
    EXPECT_EQ(GameConstants::GetPref("LevelsMode"), 1);
    ModeCard& levels = *menu.modeData.front();
    EXPECT_EQ(levels.gameMode, GameMode::LevelsMode);
    EXPECT_FALSE(levels.IsLocked());
    levels.button->Click();
    FinishFade();
    EXPECT_EQ(ScreenName(), "DefaultLevelsMenu");
    EXPECT_EQ(Vexa::gameMode, GameMode::LevelsMode);

    Press(Key::Escape);
    FinishFade();
    EXPECT_EQ(ScreenName(), "DefaultModeSelectionMenu");
}

TEST_F(LevelsTest, NetworkPlaySaysThatItIsMissingAndTheChallengesWaitForTheirScreen) {
    // Marks both modes as opened directly, so that the clicks below go past the unlocking step.
    GameConstants::SetPref("NetworkGame", 1);
    GameConstants::SetPref("Challanges", 1);
    DefaultModeSelectionMenu& menu = OpenModes(10);
    CardOf(menu, GameMode::NetworkGame).button->Click();
    // Lets any change of screen finish, so that the name checked below would show one.
    FinishFade();
    EXPECT_TRUE(menu.networkNotice->IsActive());
    EXPECT_EQ(ScreenName(), "DefaultModeSelectionMenu");
    // Escape closes the notice first and leaves the screen behind it in place.
    Press(Key::Escape);
    EXPECT_FALSE(menu.networkNotice->IsActive());
    EXPECT_EQ(ScreenName(), "DefaultModeSelectionMenu");

    CardOf(menu, GameMode::Challanges).button->Click();
    EXPECT_EQ(LastAlert(), "COMING SOON");
    // The same card works without being rebuilt, because the config is read at the click.
    config.gameGUI.challangeMenuScreen = Blank("Challenges");
    CardOf(menu, GameMode::Challanges).button->Click();
    FinishFade();
    EXPECT_EQ(ScreenName(), "Challenges");
}

}  // namespace
}  // namespace brawn
