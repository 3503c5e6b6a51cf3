/*
 * Sets up the matches of the league: who fights, with what stats and on which stage. Each start
 * function first tears the sandbox down, then sets the stage and whichever players it is
 * responsible for, and opens the loading screen last. Opponents come from the table of the current
 * league, indexed by the player's level in it, and their stats from the saved profile. Callers are
 * expected to ask HasCast first, since the stages are picked with checked access that throws when
 * a list is too short.
 */
#include "framework/match/match_setup.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "framework/config/global_info.h"
#include "framework/fight/sim/fight_ai.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn::Match {
namespace {

/// A battle is held on one of the first few stages of its list.
constexpr int kArenaCount = 4;
constexpr int kSumoArenaCount = 2;
/// The twerk duel's two clubs, as places in the gyms, and the haze of each.
constexpr int kFirstClub = 4;
constexpr Color kClubFog[]{Rgb(0x585EFA), Rgb(0xFF8BBC)};
constexpr int kClubCount = std::size(kClubFog);
constexpr float kClubFogStart = 15, kClubFogEnd = 38;
/// From this bout on the heavyweights come round again.
constexpr int kFirstSumoRematch = 5;
/// The first champion is met with few upgrades.
constexpr int kBeginnerChampionHealthBoost = 100;

void SetOpponent(const CharacterInfo& opponent, int health, bool champion) {
    Vexa::SetPlayer2(WithLeagueStats(opponent, health, champion));
}

void PickClub() {
    const int club = Random::Range(0, kClubCount);
    // The same number picks the gym and its haze: club 1 is gym 5 with the second fog colour.
    // Clubs added to kClubFog must therefore follow each other in the gyms.
    Vexa::SetStage(Vexa::config.gyms.at(kFirstClub + club));
    RenderSettings& light = RenderSettings::Current();
    light.fog = true;
    light.fogMode = RenderSettings::FogMode::Linear;
    light.fogStartDistance = kClubFogStart;
    light.fogEndDistance = kClubFogEnd;
    light.fogColor = kClubFog[club];
}

bool HasStages(GamePlay battle) {
    // Two clubs from place 4 on need at least six gyms.
    if (battle == GamePlay::TwerkMode) return std::ssize(Vexa::config.gyms) >= kFirstClub + kClubCount;
    if (battle == GamePlay::SumoMode) return std::ssize(Vexa::config.sumoStages) >= kSumoArenaCount;
    return std::ssize(Vexa::config.stages) >= kArenaCount;
}

void PickStage(GamePlay battle) {
    if (battle == GamePlay::TwerkMode) return PickClub();
    Vexa::SetStage(battle == GamePlay::SumoMode
                       ? Vexa::config.sumoStages.at(Random::Range(0, kSumoArenaCount))
                       : Vexa::config.stages.at(Random::Range(0, kArenaCount)));
}

void LogStats(int number, const CharacterInfo& fighter) {
    Log::Info("Player {} GaugePoints are: {}", number, fighter.maxGaugePoints);
    Log::Info("Player {} LifePoints are: {}", number, fighter.lifePoints);
    Log::Info("Player {} Damage is: {}", number, fighter.baseDamage);
}

// A bout reads its stats from the profile itself.
void StartBout(GamePlay battle) {
    Vexa::TearDownForBattle(battle);
    PickStage(battle);
    // The character goes in as configured, without the trained stats that StartFight gives.
    Vexa::SetPlayer1(Vexa::CurrentCharacter());
    if (const CharacterInfo* opponent = NextOpponent()) Vexa::SetPlayer2(*opponent);
    // Comes last, because without a loading screen this starts the game at once, and the stage and
    // players must be set by then.
    Vexa::StartLoadingBattleScreen();
}

}  // namespace

// Works on its own copy, so the league's table keeps its configured stats. The configured life,
// gauge and damage are replaced, not added to, and the champion's multiplier applies to the
// league's damage.
CharacterInfo WithLeagueStats(CharacterInfo opponent, int health, bool champion) {
    opponent.maxGaugePoints = SaturatingTruncate(GameConstants::GetOpponentStamina());
    opponent.lifePoints = health;
    opponent.baseDamage = static_cast<float>(GameConstants::GetOpponentDamage());
    if (champion) opponent.baseDamage *= GameConstants::CHAMPION_DAMAGE_MULTIPLER;
    if (opponent.aiInstructionsSet.empty())
        opponent.aiInstructionsSet = {LeagueInstructions(Vexa::leagueInfo)};
    return opponent;
}

CharacterInfo TrainedPlayer() {
    CharacterInfo player = Vexa::CurrentCharacter();
    player.maxGaugePoints = SaturatingTruncate(GameConstants::GetStamina());
    player.lifePoints = GameConstants::GetHealth();
    player.baseDamage = GameConstants::GetDamage();
    return player;
}

const CharacterInfo* NextOpponent() {
    const auto league = Vexa::leagueOpponents.find(Vexa::leagueInfo);
    if (league == Vexa::leagueOpponents.end() || league->second.empty()) return nullptr;
    // The level runs from 1 to the number of opponents, as GetCurrentLeagueLevel clamps it to
    // that, so level 1 is the first entry and the index is valid. The pointer leads into the table
    // itself.
    return &league->second.at(GameConstants::GetCurrentLeagueLevel() - 1);
}

const CharacterInfo* NextSumoBoss() {
    const std::vector<CharacterInfo>& bosses = Vexa::config.bosses;
    if (bosses.empty()) return nullptr;
    // At least 1, since a bout of 0 would give index -1 below.
    const int bout = std::max(GameConstants::GetStatLevel(integerPref::SumoNumber), 1);
    // With four bosses, bouts 1 to 4 meet indices 0 to 3. Bout 5 is no longer shifted by one and
    // meets 5 % 4 = 1, so the rematches begin with the second boss.
    return &bosses[(bout < kFirstSumoRematch ? bout - 1 : bout) % bosses.size()];
}

int HealthBoost(const CharacterInfo& opponent) {
    // Asked before the rank, so a final boss that is also a Miniboss gets only the champion's
    // boost.
    if (opponent.isFinalBoss) {
        return Vexa::leagueInfo == Leagues::Beginner ? kBeginnerChampionHealthBoost
                                                     : GameConstants::CHAMPION_HEALTH_BOOST;
    }
    return opponent.charType == CharacterType::Miniboss ? GameConstants::MINIBOSS_HEALTH_BOOST : 0;
}

int NextOpponentHealth() {
    const CharacterInfo* opponent = NextOpponent();
    // With nobody to meet, this is the league's health alone.
    return SaturatingAdd(GameConstants::GetOpponentHealth(), opponent ? HealthBoost(*opponent) : 0);
}

void SetLeagueOpponent() {
    if (const CharacterInfo* opponent = NextOpponent()) {
        SetOpponent(*opponent, NextOpponentHealth(), opponent->isFinalBoss);
    }
}

void SetSpecialBoss() {
    const int league = static_cast<int>(Vexa::leagueInfo);
    // Bosses are listed in the order of the leagues, so league 2 needs at least three of them.
    // Otherwise player 2 stays as it was.
    if (league >= std::ssize(Vexa::config.bosses)) return Log::Error("This league has no boss.");
    SetOpponent(Vexa::config.bosses[league],
                SaturatingAdd(GameConstants::GetOpponentHealth(), GameConstants::CHAMPION_HEALTH_BOOST),
                true);
}

bool HasCast(GamePlay battle) {
    return HasStages(battle) && NextOpponent();
}

void StartFight() {
    Vexa::TearDownForBattle(GamePlay::VersusMode);
    // If the league has nobody, player 2 is left untouched, which is why its stats are logged only
    // if there is one.
    SetLeagueOpponent();
    Vexa::SetCPU(2, true);
    Vexa::SetPlayer1(TrainedPlayer());
    PickStage(GamePlay::VersusMode);
    Vexa::StartLoadingBattleScreen();
    LogStats(1, *Vexa::GetPlayer1());
    if (const CharacterInfo* opponent = Vexa::GetPlayer2()) LogStats(2, *opponent);
}

// Sets neither player, so the caller must have chosen both beforehand.
void StartChallenge() {
    Vexa::gameMode = GameMode::Challanges;
    Vexa::TearDownForBattle(GamePlay::VersusMode);
    Vexa::SetCPU(2, true);
    PickStage(GamePlay::VersusMode);
    Vexa::StartLoadingBattleScreen();
}

void StartSlap() {
    StartBout(GamePlay::SlapMode);
}

void StartSumo() {
    StartBout(GamePlay::SumoMode);
}

void StartArmWrestle() {
    StartBout(GamePlay::ArmWrestleMode);
}

void StartTwerk() {
    StartBout(GamePlay::TwerkMode);
}

}  // namespace brawn::Match
