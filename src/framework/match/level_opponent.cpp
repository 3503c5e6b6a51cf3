#include "framework/match/level_opponent.h"

#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn::Match {
namespace {

constexpr int kBaseHealth = 300;
constexpr int kHealthPerLevel = 50;
// A scale on what the league's opponents hit for: a blow of 1 would leave a level that cannot be lost.
constexpr float kBaseDamage = 1;
constexpr float kDamagePerLevel = 0.1f;

}  // namespace

std::optional<CharacterInfo> LevelOpponent(int level) {
    const std::vector<CharacterInfo>& beginners = Vexa::config.beginners;
    if (beginners.empty() || level < 0) return std::nullopt;
    // The league needs its beginners as they are, so the ladder goes round them again and again.
    CharacterInfo opponent = beginners[static_cast<std::size_t>(level) % beginners.size()];
    opponent.charType = CharacterType::Grunt;
    opponent.isTierBoss = opponent.isFinalBoss = false;
    opponent.lifePoints = kBaseHealth + kHealthPerLevel * level;
    opponent.baseDamage = static_cast<float>(GameConstants::GetOpponentDamage()) *
                          (kBaseDamage + kDamagePerLevel * static_cast<float>(level));
    return opponent;
}

bool SetLevelOpponent(int level) {
    const std::optional<CharacterInfo> opponent = LevelOpponent(level);
    if (!opponent) return false;
    Vexa::SetPlayer2(*opponent);
    Vexa::SetCPU(2, true);
    return true;
}

}  // namespace brawn::Match
