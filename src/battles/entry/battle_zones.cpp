/*
 * Holds the two steps that the ways into a battle share: asking whether it can be had, and
 * starting a twerk duel.
 */
#include "battles/entry/battle_zones.h"

#include "engine/core/log.h"
#include "framework/match/match_setup.h"
#include "framework/profile/game_constants.h"
#include "meta/home/default_main_menu.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {

bool OfferBattle(GamePlay battle) {
    // Without a home menu the answer is no.
    return DefaultMainMenu::instance && DefaultMainMenu::instance->Offer(battle);
}

void StartTwerkDuel() {
    // Read once, before the match starts, so log and analytics agree.
    const std::string level = std::to_string(GameConstants::GetStatLevel(integerPref::TwerkNumber));
    Log::Info("TwerkStart:{}", level);
    GameAnalyticsManager::LogEvent("TwerkMode_Level", "Started", level);
    Match::StartTwerk();
    GameConstants::ArrowOn = false;
}

}  // namespace brawn
