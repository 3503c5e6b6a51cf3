#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "framework/character/props_data.h"
#include "framework/config/ai_instructions.h"
#include "framework/config/enums.h"

namespace brawn {

/// A playable character or an opponent. A match gets its own copy, so setting its stats changes no roster.
struct CharacterInfo {
    std::string characterID;
    std::string characterName;
    Template characterPrefab;

    CharacterType charType = CharacterType::Grunt;
    /// Chooses the poses that a preview strikes.
    Gender gender = Gender::Male;
    bool isTierBoss = false;
    bool isFinalBoss = false;

    int lifePoints = 500;
    float baseDamage = 50;
    int maxGaugePoints = 120;
    /// How the computer fights with it.
    std::vector<AIInstructionsSet> aiInstructionsSet;

    /// Coins, or a number of videos.
    PriceUnit priceUnit = PriceUnit::Coins;
    int price = 0;
    /// Lent for this run.
    bool isTrial = false;

    /// Head and chest. Its model may be empty.
    PropPicture profilePictureSmall;
    /// A bag: it stands where it is put, and never runs out of life.
    bool isPunchingBag = false;
};

}  // namespace brawn
