/*
 * Fills in one ladder row from a character, whose type picks the tint and the boss icon, and greys
 * the row of a beaten one.
 */
#include "meta/league/leaderboard_panel_template.h"

#include "engine/core/saturate.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/config/character_info.h"
#include "framework/match/match_setup.h"
#include "framework/widgets/portrait.h"

namespace brawn {
namespace {

constexpr int kPortraitPixels = 192;

}  // namespace

void LeaderboardPanelTemplate::SetPanelInformation(const CharacterInfo& characterInfo, int rank,
                                                   int healthPoints, bool dullPanel) {
    const int type = static_cast<int>(characterInfo.charType);
    playerName->text = characterInfo.characterName;
    playerRank->text = std::to_string(rank);
    playerPower->text = std::to_string(SaturatingAdd(healthPoints, Match::HealthBoost(characterInfo)));
    panelBase->color = panels[type];
    // Only bosses have an icon; the slot is empty for other types.
    if (emblems[type]) emblems[type]->SetActive(true);
    ShowPortrait(*portrait, characterInfo, kPortraitPixels);
    // Must follow the tint set from `panels`, which it overwrites. LeaderboardManager also calls
    // ChangeColor alone, for the rival just passed.
    if (dullPanel) ChangeColor();
}

void LeaderboardPanelTemplate::ChangeColor() {
    panelBase->color = portrait->color = dullColour;
    beatenMark->SetActive(true);
}

}  // namespace brawn
