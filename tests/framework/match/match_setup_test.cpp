/*
 * Checks how the opponent of a league bout and the next sumo boss are chosen. Both depend on a
 * stored level that counts from 1, on the league set in the hub and on the lists of characters,
 * which each test fills for itself.
 */
#include "framework/match/match_setup.h"

#include "support/hub_test.h"

namespace brawn {
namespace {

class MatchSetupTest : public HubTest {};

TEST_F(MatchSetupTest, BossesOfTheLeagueAreTougherAndTheFirstChampionLessSo) {
    struct Case {
        Leagues league;
        bool finalBoss;
        CharacterType type;
        int extraHealth;
        float damageFactor;
    };
    const Case cases[]{
        {Leagues::Beginner, true, CharacterType::Champion, 100, 1.25f},
        {Leagues::Expert, true, CharacterType::Champion, 500, 1.25f},
        {Leagues::Expert, false, CharacterType::Miniboss, 250, 1},
        {Leagues::Beginner, false, CharacterType::Miniboss, 250, 1},
        {Leagues::Expert, false, CharacterType::Grunt, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{NameOf(c.league)} + (c.finalBoss ? " champion" : " other"));
        CharacterInfo opponent = config.characters.at(1);
        opponent.isFinalBoss = c.finalBoss;
        opponent.charType = c.type;
        Vexa::leagueInfo = c.league;
        // Two blank entries come first, so that level 3 has to pick index 2 and a slip by one
        // would find an empty name.
        Vexa::leagueOpponents[c.league] = {CharacterInfo{}, CharacterInfo{}, opponent};
        GameConstants::SetPref(std::string{NameOf(c.league)} + "_Level", 3);

        Match::SetLeagueOpponent();
        const CharacterInfo& set = *Vexa::GetPlayer2();
        EXPECT_EQ(set.characterName, opponent.characterName) << "the league's third";
        EXPECT_EQ(set.lifePoints, GameConstants::GetOpponentHealth() + c.extraHealth);
        // The damage keeps its fraction: a champion's 58 becomes 58 * 1.25 = 72.5. The stamina
        // below is cut to a whole number.
        EXPECT_FLOAT_EQ(set.baseDamage,
                        static_cast<float>(GameConstants::GetOpponentDamage()) * c.damageFactor);
        EXPECT_EQ(set.maxGaugePoints, static_cast<int>(GameConstants::GetOpponentStamina()));
    }
}

TEST_F(MatchSetupTest, SumoBossesComeInOrderAndThenRoundAgainFromTheFirst) {
    config.bosses.clear();
    for (int i = 0; i < 5; ++i) config.bosses.push_back(config.characters.at(i));
    // The fifth bout is not the fifth boss: from there on the level is taken round the list.
    const int expected[] = {0, 1, 2, 3, 0, 1, 2, 3, 4, 0};
    for (int level = 1; level <= std::ssize(expected); ++level) {
        GameConstants::SetStatLevel(integerPref::SumoNumber, level);
        // Up to level 4 the index is the level less one, and from 5 on it is the remainder by the
        // five bosses: 5 gives 0, 9 gives 4 and 10 gives 0. Comparing addresses shows that the
        // entry of the list itself is returned, not a copy.
        EXPECT_EQ(Match::NextSumoBoss(), &config.bosses[expected[level - 1]]) << "level " << level;
    }
}

}  // namespace
}  // namespace brawn
