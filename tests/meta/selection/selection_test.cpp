/*
 * Exercises the selection menu and what surrounds it: buying, lending and dressing fighters,
 * setting up the opponent of a level, and the scenes and cards that show a fighter's look. The
 * menu tests call the handlers directly and then compare things that may differ: what the preview
 * wears, what the prefs store and which fighter walks in the hub. Videos are played by hand: a
 * click sets PluginCallbackManager::reward, and calling it stands for a video that was watched.
 * Tests put coins, ownership or the current player in place before the step that depends on them.
 */
#include <algorithm>

#include "content/characters/character.h"
#include "content/characters/free_roam.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/character/props_manager.h"
#include "framework/character/weapon_card_template.h"
#include "meta/cutscenes/player_change_cutscene.h"
#include "meta/difficulty/player_difficulty_profile.h"
#include "meta/looks/character_looks.h"
#include "meta/selection/card_companions.h"
#include "meta/selection/character_rotation.h"
#include "meta/selection/default_player_selection_menu.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using enum integerPref;
using Menu = DefaultPlayerSelectionMenu;

// Keeps the names of logged events in order and drops their parameters, so a test can check that
// an unlock was reported once and not at every step on the way to it.
class NamedAnalytics final : public Analytics {
public:
    std::vector<std::string> names;

    void SetConsent(const AnalyticsConsent&) override {}
    void CheckAndFixDependencies(std::function<void(bool)>) override {}
    void SetCrashReportsEnabled(bool) override {}
    void LogEvent(const std::string& name, const AnalyticsParameters&) override { names.push_back(name); }
    long Count(std::string_view name) const { return std::ranges::count(names, name); }
};

// Place in config.characters of the fighter who costs three videos. The tests that rely on the
// price assert it first.
constexpr int kRosa = 2;

class SelectionTest : public HubTest {
protected:
    SelectionTest() {
        // Members are built before this body runs, so the address belongs to a finished object. It
        // is good only as long as the fixture lives.
        Platform::Bound().analytics = &analytics;
        config.gameGUI.playerSelectionScreen = PlayerSelectionTemplate(FreeRoamController());
    }

    // Set prefs that should count at opening before calling this, as the menu corrects and reads
    // the current player when it opens.
    Menu& Open() {
        Menu& menu = Show<Menu>(config.gameGUI.playerSelectionScreen);
        Tick();
        return menu;
    }
    static bool Owns(std::string_view id) {
        return GameConstants::IsItemUnlocked(GameConstants::OwnershipKey(id));
    }
    // Children line up with config.characters, so the index of a fighter is also the index of the
    // card. An index beyond the grid throws and fails the test.
    static std::string CardText(const Menu& menu, int index) {
        return menu.Content->Children().at(index)->Get<WeaponCardTemplate>()->buyText->text;
    }

    NamedAnalytics analytics;
};

TEST_F(SelectionTest, TheGridScrollsToTheRowOfTheChosenCard) {
    // The numbers fit rows of three cards, with 1 as the top and 0 as the bottom. Seven cards make
    // three rows, so card 4 lies in the middle one: 1 - 1/2 = 0.5. A single row must give 1,
    // although there is no distance to divide by.
    const struct {
        int index, count;
        float position;
    } rows[]{{0, 3, 1}, {2, 3, 1}, {0, 7, 1}, {4, 7, 0.5f}, {6, 7, 0}, {5, 6, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.index << " of " << row.count);
        EXPECT_FLOAT_EQ(Menu::RowPosition(row.index, row.count), row.position);
    }
}

TEST_F(SelectionTest, CoinsBuyAFighterOnlyWhenThereAreEnough) {
    Menu& menu = Open();
    const CharacterInfo& duke = config.characters[1];
    // One coin short, so neither the coins nor the ownership may change. The second try has the
    // exact price, which is enough and leaves 0.
    GameConstants::SetIntPref(Coins, duke.price - 1);
    menu.BuyButtonClick(duke, 1);
    EXPECT_FALSE(Owns(duke.characterID));
    EXPECT_EQ(GameConstants::GetIntPref(Coins), duke.price - 1);
    EXPECT_EQ(Alerts().back(), "INSUFFICIENT COINS");

    GameConstants::SetIntPref(Coins, duke.price);
    menu.BuyButtonClick(duke, 1);
    EXPECT_TRUE(Owns(duke.characterID));
    EXPECT_EQ(GameConstants::GetIntPref(Coins), 0);
    // Buying also chooses: the stored player moves to the new fighter without a further click on
    // select.
    EXPECT_EQ(GameConstants::GetIntPref(Current_Player), 1);
    EXPECT_EQ(Alerts().back(), "PLAYER UNLOCKED");
    EXPECT_TRUE(menu.propsSelectBtn->IsActive());
}

TEST_F(SelectionTest, AFighterForThreeVideosNeedsThreeThatWereWatched) {
    Menu& menu = Open();
    const CharacterInfo& rosa = config.characters[kRosa];
    ASSERT_EQ(rosa.priceUnit, PriceUnit::Ads);
    ASSERT_EQ(rosa.price, 3);
    EXPECT_EQ(CardText(menu, kRosa), "<color=red>0</color> / 3");

    for (int watched = 1; watched <= 3; ++watched) {
        // The click alone counts for nothing. Even after the third one she is still locked, until
        // the reward has run.
        menu.BuyButtonClick(rosa, kRosa);
        ASSERT_EQ(PluginCallbackManager::reward, &PluginCallbackManager::UnlockRewardedCharacter);
        EXPECT_FALSE(Owns(rosa.characterID));
        PluginCallbackManager::reward();
        // The third reward unlocks her and her card stops showing a count, so the text is compared
        // after the first two only.
        if (watched < 3) {
            EXPECT_EQ(CardText(menu, kRosa), VideoCount(watched, 3));
        }
        // Lets the ad guard run out, so the next click can ask for a video again.
        RunFor(AdGuard::kSeconds);
    }
    EXPECT_TRUE(Owns(rosa.characterID));
    EXPECT_EQ(GameConstants::GetIntPref(Current_Player), kRosa);
    EXPECT_EQ(analytics.Count("CharacterUnlock"), 1);
    // Her card now picks her instead of selling her.
    EXPECT_FALSE(menu.Content->Children().at(kRosa)->Get<WeaponCardTemplate>()->IsLocked());
}

TEST_F(SelectionTest, ThePreviewWearsWhatIsBoughtAndOnlyThatIsStored) {
    Menu& menu = Open();
    menu.ChangeCategoryByClick(Menu::kKits);
    GameConstants::SetIntPref(Coins, 100000);
    // A copy, so the id and cost compared below are those from before the purchase.
    const PropsData singlet = menu.playerProps->kits[1];
    menu.ChangeKit(1);
    EXPECT_EQ(GameConstants::GetKitIndex("P01", 6), 0) << "tried on, not yet bought";
    EXPECT_TRUE(menu.propsBuyWithCoins->IsActive());
    menu.BuyPropsWithCoins(menu.playerProps->kits[1]);
    EXPECT_TRUE(Owns(singlet.id));
    EXPECT_EQ(GameConstants::GetIntPref(Coins), 100000 - singlet.cost);
    EXPECT_EQ(GameConstants::GetKitIndex("P01", 6), 1);
    EXPECT_EQ(menu.playerProps->kitIndex, 1);
    EXPECT_TRUE(menu.propsSelectBtn->IsActive());
}

TEST_F(SelectionTest, WhatIsOnlyTriedOnComesOffWhenItsTabIsLeft) {
    // The other tabs say "Yours" over the preview, so it must not still wear a piece that is for sale.
    const struct {
        int tab, piece, to;
        bool bought;
        int worn;
    } rows[]{
        {Menu::kKits, 1, Menu::kHeadGear, false, 0},
        {Menu::kKits, 1, Menu::kCharacters, false, 0},
        {Menu::kHeadGear, 1, Menu::kKits, false, 0},
        // Last, as it keeps what it buys.
        {Menu::kKits, 1, Menu::kHeadGear, true, 1},
    };
    // Each round opens the menu, tries a piece on and leaves for another tab; worn is the index
    // the preview should then have. A bought piece is unlocked through its ownership key, so no
    // coins are involved.
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "tab " << row.tab << " to " << row.to << " bought " << row.bought);
        Menu& menu = Open();
        menu.ChangeCategoryByClick(row.tab);
        const bool kit = row.tab == Menu::kKits;
        if (row.bought) {
            GameConstants::UnlockItem(
                GameConstants::OwnershipKey(kit ? menu.playerProps->kits[row.piece].id
                                                : menu.playerProps->headGear[row.piece].id),
                true);
        }
        kit ? menu.ChangeKit(row.piece) : menu.ChangeHeadGear(row.piece);
        menu.ChangeCategoryByClick(row.to);
        EXPECT_EQ(kit ? menu.playerProps->kitIndex : menu.playerProps->headGearIndex, row.worn);
        EXPECT_EQ(menu.statusLabel->text, "Yours");
    }
}

TEST_F(SelectionTest, TheArrowsGoBetweenFightersAndKitsOnly) {
    Menu& menu = Open();
    // Tabs 0 and 1 change places, and from 2 a step either way lands on 1, so the arrows lead out
    // of tab 2 but not into it.
    const struct { int from, step, to; } rows[]{{2, 1, 1}, {2, -1, 1}, {0, -1, 1}, {0, 1, 1}, {1, 1, 0}};
    for (const auto& row : rows) {
        menu.ChangeCategoryByClick(row.from);
        menu.ChangeCategoryThroughArrows(row.step);
        EXPECT_EQ(menu.currentCategory, row.to) << row.from << " by " << row.step;
    }
}

TEST_F(SelectionTest, ALockedFighterIsShownButNeverSaved) {
    EnterSandbox();
    Menu& menu = Open();
    // The argument is a step, not an index: one back from fighter 0 goes round to the last, who is
    // locked.
    menu.ChangeCharacter(-1);
    EXPECT_EQ(menu.selectedPlayer, std::ssize(config.characters) - 1) << "wrapped round";
    EXPECT_TRUE(menu.currentCard->cardBG->color != kWhite) << "his card is lit";
    // A game killed now wakes up in the fighter that the player owns.
    EXPECT_EQ(GameConstants::GetIntPref(Current_Player), 0);
    EXPECT_TRUE(menu.buyButton->IsActive());
    EXPECT_FALSE(menu.propsSelectBtn->IsActive());

    menu.ChangeCharacter(1);
    menu.CloseBtn();
    Tick(2);
    EXPECT_EQ(GameConstants::GetIntPref(Current_Player), 0) << "leaving";
    EXPECT_EQ(Vexa::player->name, config.characters[0].characterPrefab.name);

    // Stores a fighter who is not owned, as an older save might. Opening the menu has to put the
    // pref back to 0, or the game would start with a locked fighter.
    GameConstants::SetIntPref(Current_Player, 1);
    Open();
    EXPECT_EQ(GameConstants::GetIntPref(Current_Player), 0) << "a saved game from before";
}

TEST_F(SelectionTest, ATrialLendsAFighterForTheRunAndStillSellsHim) {
    EnterSandbox();
    Menu& menu = Open();
    menu.ChangeCharacter(1);
    ASSERT_TRUE(menu.trialButton->IsActive());
    menu.TrailButtonClick();
    ASSERT_EQ(PluginCallbackManager::reward, &PluginCallbackManager::UnlockTrialCharacter);
    PluginCallbackManager::reward();
    EXPECT_TRUE(config.characters[1].isTrial);
    EXPECT_EQ(Alerts().back(), "PLAYER UNLOCKED ON TRIAL");
    EXPECT_FALSE(menu.trialButton->IsActive());
    EXPECT_TRUE(menu.buyButton->IsActive());
    EXPECT_EQ(menu.statusLabel->text, "On trial");
    ASSERT_TRUE(menu.propsSelectBtn->IsActive());
    // On the kits he is dressed as an owner is: a kit not owned is for sale in the fighter's place.
    menu.ChangeCategoryByClick(Menu::kKits);
    // Here the argument is the place in the list, unlike the step that ChangeCharacter takes, so
    // ChangeKit(0) below goes back to the first kit.
    menu.ChangeKit(1);
    EXPECT_FALSE(menu.buyButton->IsActive());
    EXPECT_TRUE(menu.propsBuyWithCoins->IsActive());
    menu.ChangeKit(0);
    EXPECT_TRUE(menu.propsSelectBtn->IsActive());
    menu.ChangeCategoryByClick(Menu::kCharacters);
    EXPECT_TRUE(menu.buyButton->IsActive());

    // Saving gives the lent fighter to the run alone: GetCurrentPlayer says 1 while the pref stays
    // at 0. If the pref changed too, the next run would begin with a fighter who is not owned.
    menu.SaveChanges();
    FinishFade();
    Tick(2);
    EXPECT_EQ(Vexa::player->name, config.characters[1].characterPrefab.name);
    EXPECT_EQ(GameConstants::GetCurrentPlayer(), 1);
    EXPECT_EQ(GameConstants::GetIntPref(Current_Player), 0) << "what the next run starts with";
    EXPECT_FALSE(Owns(Vexa::GetCharacterID(1)));

    // Every later town of the run is his too, and so is the wardrobe, until an owned fighter walks out.
    Vexa::StartGymMode();
    FinishFade();
    Tick(2);
    EXPECT_EQ(Vexa::player->name, config.characters[1].characterPrefab.name);
    Menu& again = Open();
    // The menu opens on the fighter of the run, not on the stored one, which is still 0.
    EXPECT_EQ(again.selectedPlayer, 1);
    EXPECT_TRUE(again.buyButton->IsActive());
    // One step back from fighter 1 is fighter 0, who is owned. Saving him replaces the lent one,
    // and the run and the pref agree again.
    again.ChangeCharacter(-1);
    again.SaveChanges();
    FinishFade();
    Tick(2);
    EXPECT_EQ(Vexa::player->name, config.characters[0].characterPrefab.name);
    EXPECT_EQ(GameConstants::GetCurrentPlayer(), 0);
}

// Cuts the beginners down to two, one of them marked as a tier boss, so that four levels are
// enough to see them take turns. Every stage gets a cut scene of the same name, so the test can
// tell that a stage was entered whichever one was chosen.
class LevelsSetUp : public SelectionTest {
protected:
    LevelsSetUp() {
        CharacterInfo boss{.characterID = "B1", .isTierBoss = true};
        config.beginners = {CharacterInfo{.characterID = "A1"}, boss};
        for (StageOptions& stage : config.stages) stage.cutScene = Blank("Environment");
        Instantiate(DifficultyProfileTemplate());
        Tick();
    }
};

TEST_F(LevelsSetUp, TheOpponentGoesRoundTheTwoBeginnersAndIsFittedToThePlayer) {
    // The opponent follows the level modulo two, so levels 0 and 2 meet A1 and levels 1 and 3 meet
    // B1. The attack figure is the AI value rounded to a whole number, with halves going to the
    // even one: 2.5 gives 2, 3.5 gives 4 and 0.4 gives 0. The move figure is still 1 where the
    // attack figure is 0.
    const struct {
        int level;
        float ai;
        const char* opponent;
        int attack, move;
    } rows[]{{0, 1, "A1", 1, 1}, {1, 2.5f, "B1", 2, 1}, {2, 3.5f, "A1", 4, 2}, {3, 0.4f, "B1", 0, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        // The card of that level was tapped, with more open beyond it.
        GameConstants::SetIntPref(Current_Max_Level, 3);
        // The current level counts from one and the rows count from zero. The formulas below use
        // the row's number.
        GameConstants::currentLevel = row.level + 1;
        Prefs::SetFloat("Health", 1.5f);
        Prefs::SetFloat("Power", 2);
        Prefs::SetFloat("AI", row.ai);
        Menu& menu = Open();
        menu.GoForward();

        const CharacterInfo& opponent = *Vexa::GetPlayer2();
        EXPECT_EQ(opponent.characterID, row.opponent);
        // B1 is marked as a boss in the configuration, so for him the mark has to be taken off on
        // the way into the fight.
        EXPECT_FALSE(opponent.isTierBoss);
        // Life starts at 300, grows by 50 a level and is then multiplied by the stored health
        // factor: level 2 gives (300 + 100) * 1.5 = 600.
        EXPECT_EQ(opponent.lifePoints, std::lround((300 + 50 * row.level) * 1.5));
        // Damage grows by a tenth of the base a level and is then doubled by the stored power
        // factor, so level 3 hits with 1.3 * 2 = 2.6 times the base.
        EXPECT_FLOAT_EQ(opponent.baseDamage, GameConstants::GetOpponentDamage() * (1 + 0.1f * row.level) * 2);
        ASSERT_FALSE(opponent.aiInstructionsSet.empty());
        for (const AIInstructionsSet& set : opponent.aiInstructionsSet) {
            EXPECT_EQ(set.rulesGenerator.attackFrequency, row.attack);
            EXPECT_EQ(set.rulesGenerator.moveFrequency, row.move);
        }
        EXPECT_EQ(Vexa::gameMode, GameMode::LevelsMode);
        EXPECT_EQ(Vexa::GetPlayer1()->lifePoints, GameConstants::GetHealth());
        EXPECT_EQ(Vexa::GetPlayer1()->baseDamage, GameConstants::GetDamage());
        const std::string& stage = Vexa::GetStage()->stageName;
        EXPECT_TRUE(stage.starts_with("Stage")) << stage;
        FinishFade();
        EXPECT_EQ(ScreenName(), "Environment");
        // Put back for the next round, or its check of the mode would pass on what this round left
        // behind.
        Vexa::gameMode = GameMode::PortraitMode;
    }
}

TEST_F(SelectionTest, CharacterRotationTurnsAgainstTheDragAndNoFurtherThanHalfRound) {
    // A speed of 600 over 0.1 seconds is a way of 60, which is 0.2 of 300, and 0.2 of 180 degrees
    // is 36, turned against the drag. At 60000 the sum would be 3600, so it is held at 180. An
    // infinite speed gives no turn, not the limit.
    const struct { float speedX, turn; } rows[]{{0, 0}, {600, -36}, {-600, 36}, {60000, -180}, {INFINITY, 0}};
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(CharacterRotation::TurnFor({row.speedX, 0}, 0.1f, 300, 1), row.turn) << row.speedX;
    }
}

class ChangeCutscene : public SelectionTest {
protected:
    ChangeCutscene() { EnterSandbox(); }
    // Gives the first style that is switched on. If none is, it gives the parent itself, so the
    // caller gets a valid object and the comparison with the expected style fails in the usual
    // way.
    static GameObject& ShownHair(const GameObject& body) {
        for (GameObject* style : body.Require("Hair").Children()) {
            if (style->IsActive()) return *style;
        }
        return body.Require("Hair");
    }
};

TEST_F(ChangeCutscene, TheFirstLockedFighterJoinsAndThePlayerTakesHisLook) {
    // With fighters 0 and 1 owned, the first locked one is kRosa at 2, and the one after her must
    // stay locked.
    for (const int owned : {0, 1})
        GameConstants::UnlockItem(GameConstants::OwnershipKey(Vexa::GetCharacterID(owned)), true);
    OpenPlayerChangeCutScene();
    // The opener is called for its effect; the scene it made is picked up from this shared
    // reference.
    auto& scene = *dynamic_cast<PlayerChangeCutScene*>(GameConstants::tempscreen.Get());
    EXPECT_EQ(scene.val, kRosa);
    EXPECT_TRUE(Owns(Vexa::GetCharacterID(kRosa)));
    EXPECT_FALSE(Owns(Vexa::GetCharacterID(kRosa + 1)));
    EXPECT_EQ(GameConstants::GetIntPref(Current_Player), kRosa);
    EXPECT_EQ(analytics.Count("CharacterUnlock"), 1);

    const CharacterLooks& looks = Vexa::player->Get<PlayerSetter>()->looks;
    // Compared by address, so it has to be the very hair object listed for her look and not one
    // that merely resembles it.
    EXPECT_EQ(&ShownHair(*Vexa::player), looks.Hair[kRosa].Get());
    EXPECT_EQ(Vexa::player->Require("Face").Get<MeshRenderer>()->materials[0].color, looks.SkinMat[kRosa]);
    EXPECT_EQ(scene.playerPosition->Children().size(), 0u) << "the model stands beside its mark";
    EXPECT_TRUE(scene.Owner().Find(config.characters[kRosa].characterPrefab.name));
}

TEST_F(ChangeCutscene, WithEveryoneOwnedNobodyJoinsAndTheFirstIsShown) {
    for (int i = 0; i < static_cast<int>(config.characters.size()); ++i)
        GameConstants::UnlockItem(GameConstants::OwnershipKey(Vexa::GetCharacterID(i)), true);
    // Set to 3 so that it differs from the 0 the scene falls back to. Showing the first fighter
    // must not change whom the player has chosen.
    GameConstants::SetIntPref(Current_Player, 3);
    OpenPlayerChangeCutScene();
    auto& scene = *dynamic_cast<PlayerChangeCutScene*>(GameConstants::tempscreen.Get());
    EXPECT_EQ(scene.val, 0);
    EXPECT_EQ(GameConstants::GetIntPref(Current_Player), 3);
    EXPECT_EQ(analytics.Count("CharacterUnlock"), 0);
    EXPECT_TRUE(scene.Owner().Find(config.characters[0].characterPrefab.name));
}

TEST_F(SelectionTest, ABystanderDrawsALookAndItsNumberEachTimeItIsSwitchedOn) {
    // Starts switched off, because a look is drawn when the body is switched on, and by then the
    // looks, the clothes and the label must be in place.
    GameObject& body = CreateObject("Bystander").SetActive(false);
    BuildCharacter(body, {});
    auto& random = body.Add<RandomSkinPlayer>();
    random.looks = LooksOn(body);
    const std::vector<Color> clothes{palette::kDanger, palette::kGo};
    random.Clothes = clothes;
    random.Tp = body.AddChild("Label").Add<Text>();
    const auto& skin = *random.looks.Skin;

    // Collects the different looks. More than two of them in twelve rounds show that the draw is
    // made anew each time and not once for good.
    std::set<int> drawn;
    for (int time = 0; time < 12; ++time) {
        body.SetActive(true);
        // The label tells the look that was drawn; two heroes may share a hair style, so it cannot.
        const auto& hair = random.looks.Hair;
        // The label counts from one: "3" means index 2, and the blend shape weight for it is 10 *
        // 2 + 10 = 30.
        const int a = std::stoi(random.Tp->text) - 1;
        ASSERT_TRUE(a >= 0 && a < std::ssize(hair)) << random.Tp->text;
        drawn.insert(a);
        for (const Ref<GameObject>& style : hair)
            EXPECT_EQ(style->IsActive(), style.Get() == hair[a].Get()) << style->name;
        EXPECT_EQ(skin.GetBlendShapeWeight(0), 10.0f * a + 10);
        EXPECT_EQ(skin.materials[0].color, random.looks.SkinMat[a]);
        EXPECT_TRUE(std::ranges::count(clothes, skin.materials[1].color));
        body.SetActive(false);
    }
    EXPECT_GT(drawn.size(), 2u);
}

TEST_F(SelectionTest, ARandomPropShowsOneOfItsSetAndLeavesTheRest) {
    GameObject& holder = CreateObject("Props");
    GameObject& set = holder.AddChild("Set");
    for (int i = 0; i < 4; ++i) set.AddChild("Prop").SetActive(i == 0);
    holder.Add<RandomProp>().BackContainer = set;
    Tick();
    const auto active =
        std::ranges::count_if(set.Children(), [](const GameObject* prop) { return prop->IsActive(); });
    // The first prop is on from the start. The draw may pick it again, which leaves one active, or
    // pick another, which makes two; in both cases the first stays on.
    EXPECT_GE(active, 1);
    EXPECT_LE(active, 2);
    EXPECT_TRUE(set.Children()[0]->IsActive());
}

TEST_F(SelectionTest, OneSkinAtATimeIsLentAndALentSkinIsWornUntilItsTrialIsUsedUp) {
    auto& skins = CreateObject("Skins").Add<Skins>();
    skins.playerID = "P01";
    // The first skin is free, which matters because it is the one worn whenever the selected skin
    // can't be.
    skins.skins = {{.id = "plain"}, {.id = "gold", .isLocked = true}, {.id = "camo", .isLocked = true}};
    EXPECT_FALSE(skins.IsLocked(0));
    EXPECT_TRUE(skins.IsLocked(1));

    skins.SetSelectedSkin(1);
    EXPECT_EQ(skins.GetSelectedSkin(), 0) << "locked, with no trial";
    // Lends the selected skin for two uses. The choice of skin 1 was remembered although it read
    // back as 0, so it needs no second selection. After the first use it is still worn, and after
    // the second the answer is 0 again.
    skins.SetTrial(2);
    EXPECT_TRUE(skins.HasTrial(1));
    EXPECT_EQ(skins.GetSelectedSkin(), 1);
    skins.UseTrial();
    EXPECT_EQ(skins.GetSelectedSkin(), 1);
    skins.UseTrial();
    EXPECT_EQ(skins.GetSelectedSkin(), 0) << "used up";

    skins.SetTrial(3);
    skins.SetSelectedSkin(2);
    // Skin 1 still had three uses left, but there is room for one trial only, so lending skin 2
    // ends it.
    skins.SetTrial(1);
    EXPECT_FALSE(skins.HasTrial(1)) << "the next trial takes the last one's";
    EXPECT_TRUE(skins.HasTrial(2));
    // Skin 1 has no trial any more, so from here on it is worn because it is unlocked.
    skins.UnlockSkin(1);
    skins.SetSelectedSkin(1);
    EXPECT_EQ(skins.GetSelectedSkin(), 1);
}

TEST_F(SelectionTest, AFightersCardIsDarkUntilHeIsOwnedAndBadgedWhileLent) {
    GameObject& root = CreateObject("Card");
    auto& card = root.Add<PlayerCardTemplate>();
    card.playerIndex = 1;
    card.playerDisplayImage = root.AddChild("Picture").Add<Image>();
    card.lockImage = root.AddChild("Lock");
    card.trialImage = root.AddChild("Trial");

    card.SetIsLocked(true);
    EXPECT_TRUE(card.lockImage->IsActive());
    EXPECT_FALSE(card.trialImage->IsActive());
    EXPECT_EQ(card.playerDisplayImage->color, (Color{0.1f, 0.1f, 0.1f, 1}));

    // The mark is set before SetIsLocked, which decides on the badge as it redraws the card. That
    // call does more than draw: unlocking the card also stores the fighter as owned.
    config.characters[1].isTrial = true;
    card.SetIsLocked(false);
    EXPECT_TRUE(Owns(Vexa::GetCharacterID(1)));
    EXPECT_FALSE(card.lockImage->IsActive());
    EXPECT_TRUE(card.trialImage->IsActive());
    EXPECT_EQ(card.playerDisplayImage->color, kWhite);
}

}  // namespace
}  // namespace brawn
