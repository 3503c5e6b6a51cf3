#pragma once

// The matches of the league, wherever they are started from.

#include "framework/config/character_info.h"
#include "framework/config/enums.h"

namespace brawn {

namespace Match {

/// The opponent with the league's stamina and damage, `health`, and the league's way of fighting unless it
/// has its own.
CharacterInfo WithLeagueStats(CharacterInfo opponent, int health, bool champion = false);
/// The chosen character with the stats that the player has trained.
CharacterInfo TrainedPlayer();
/// Whom the player meets next; null if the league has nobody.
const CharacterInfo* NextOpponent();
/// The heavyweight of the player's next sumo bout; null if there are none.
const CharacterInfo* NextSumoBoss();
/// What a boss has over the others of the league.
int HealthBoost(const CharacterInfo& opponent);
/// The league's health for this round, and what that opponent's rank adds to it.
int NextOpponentHealth();
/// Makes the next opponent player 2, with the league's stats.
void SetLeagueOpponent();
/// Makes the league's boss player 2, with a champion's stats.
void SetSpecialBoss();

/// Whether the configuration has an opponent and the stages for that battle.
bool HasCast(GamePlay battle);
/// Each takes the sandbox down, picks a stage and the two players, and opens the loading screen. Ads and
/// analytics are the caller's, and so is `HasCast`.
void StartFight();
void StartSlap();
void StartSumo();
void StartArmWrestle();
void StartTwerk();
/// A fight of the challenges between the players that are set, with the computer as player 2. The sandbox
/// is taken down as for any fight.
void StartChallenge();

}  // namespace Match
}  // namespace brawn
