/*
 * Keeps a difficulty that follows the player's results, and applies it to an opponent. A streak
 * steps a tier index in the preferences; the tier it picks is written there as one float per
 * attribute and read back, within range, into the custom tier. Scaling reads only the custom tier,
 * after a fresh load, so the preferences link a result to a later battle. `Start` has to run
 * before a streak can change the tier, since it fills the table of tiers.
 */
#include "meta/difficulty/player_difficulty_profile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

constexpr const char* kTierKey = "DDA_index";
constexpr int kLowTier = 0;
constexpr int kMediumTier = 1;
// The tier numbers are positions in `DifficulitiesArray`, so they must change together with its
// order in `Start`.
constexpr int kCustomTier = 3;
constexpr int kWinsPerTier = 3;

// The keys stand in the order of the enum, whose value is the index. A new attribute needs a key
// here too, and a renamed key loses what was stored under the old one.
const char* KeyOf(AIAttributes attribute) {
    constexpr const char* kKeys[]{"Health", "Power", "Speed", "AI"};
    return kKeys[static_cast<int>(attribute)];
}

// With nothing stored the player counts as medium, so the first step up leads to 1 + 1 = 2, the
// high tier.
int StoredTier() {
    return Prefs::HasInt(kTierKey) ? GameConstants::GetIndex(kTierKey, kLowTier, kCustomTier) : kMediumTier;
}

// Gives only the attribute and the value, so each setting keeps the default limits of 0.5 and 5
// and the step of 0.5.
PlayerDifficulityProfile::Tier TierOf(float health, float power, float speed, float level) {
    using enum AIAttributes;
    return {{Health, health}, {Power, power}, {Speed, speed}, {AI, level}};
}

void BuildProfile(GameObject& root) {
    auto& profile = root.Add<PlayerDifficulityProfile>();
    profile.defaultAI = {AIInstructionsSet{}};
    profile.lowDifficulity = TierOf(0.75f, 0.75f, 0.75f, 1);
    profile.midiumDifficulity = TierOf(1, 1, 1, 2);
    profile.highDifficulity = TierOf(1.5f, 1.25f, 1.25f, 4);
    profile.customDifficulity = TierOf(1, 1, 1, 1);
}

}  // namespace

// The value is tested before the step: 5 still passes and becomes 5.5, which then stays.
void DifficulitySettings::IncreaseLevel() {
    if (currentValue <= threshold_max) currentValue += increment;
}

// Here the result is tested: 1 becomes 0.5, but 0.75 stays, as 0.25 would be under the minimum.
void DifficulitySettings::DecreaseLevel() {
    if (currentValue - increment >= threshold_min) currentValue -= increment;
}

void PlayerDifficulityProfile::Start() {
    // These point at the object's own members, so later changes to a tier show through the table.
    DifficulitiesArray = {&lowDifficulity, &midiumDifficulity, &highDifficulity, &customDifficulity};
    _instance = *this;
}

void PlayerDifficulityProfile::IncreaseWinStreak() {
    // One and not zero, so that the next loss makes it 2, which is even and steps the tier down at
    // once.
    loseStreak = 1;
    if (++winStreak % kWinsPerTier == 0) SetCustomDifficulity(*DifficulitiesArray.at(GetDDAUpIndex()));
    IncreaseCustomDifficulity();
}

void PlayerDifficulityProfile::IncreaseLoseStreak() {
    winStreak = 0;
    if (++loseStreak % 2 == 0) SetCustomDifficulity(*DifficulitiesArray.at(GetDDADownIndex()));
    DecreaseCustomDifficulity();
}

int PlayerDifficulityProfile::GetDDAUpIndex() {
    const int index = std::min(StoredTier() + 1, kCustomTier);
    Prefs::SetInt(kTierKey, index);
    Log::Info("DiffIndex{}", index);
    return index;
}

// From tier 2 it stores and returns 1. From tier 0 it stores 0 but returns 3, so the custom tier
// is copied onto itself and its values in memory become the stored ones.
int PlayerDifficulityProfile::GetDDADownIndex() {
    const int lower = StoredTier() - 1;
    Prefs::SetInt(kTierKey, std::max(lower, kLowTier));
    const int index = lower < kLowTier ? kCustomTier : lower;
    Log::Info("DiffIndex{}", index);
    return index;
}

void PlayerDifficulityProfile::SetCustomDifficulity(const Tier& difficulity) {
    // All values are written before the load, which overwrites the custom tier: that may be the
    // very tier passed in.
    for (const DifficulitySettings& setting : difficulity) SaveCustomDifficulity(setting);
    LoadCustomDifficulity();
}

void PlayerDifficulityProfile::SaveCustomDifficulity(const DifficulitySettings& difficulity) {
    Prefs::SetFloat(KeyOf(difficulity.attribute), difficulity.currentValue);
}

void PlayerDifficulityProfile::LoadCustomDifficulity() {
    for (DifficulitySettings& setting : customDifficulity) {
        const std::string key = KeyOf(setting.attribute);
        const float stored = Prefs::GetFloat(key, 1);
        // A rise may overshoot the maximum by one step, and no further.
        setting.currentValue =
            std::clamp(stored, setting.threshold_min, setting.threshold_max + setting.increment);
        // Clamping leaves a value within range untouched, so an exact comparison is enough. With
        // the default limits a stored 9 becomes 5.5 and is written back, so the next load finds it
        // in range.
        if (setting.currentValue == stored) continue;
        Log::Warning("The stored {} is {}, which is out of range; using {}", key, stored,
                     setting.currentValue);
        Prefs::SetFloat(key, setting.currentValue);
    }
}

void PlayerDifficulityProfile::IncreaseCustomDifficulity() {
    for (DifficulitySettings& setting : customDifficulity) setting.IncreaseLevel();
}

void PlayerDifficulityProfile::DecreaseCustomDifficulity() {
    for (DifficulitySettings& setting : customDifficulity) setting.DecreaseLevel();
}

// The pointer leads into the custom tier itself, so a later load or step changes the value behind
// it.
const DifficulitySettings* PlayerDifficulityProfile::GetAttribute(AIAttributes attribute) const {
    const auto found = std::ranges::find(customDifficulity, attribute, &DifficulitySettings::attribute);
    return found == customDifficulity.end() ? nullptr : &*found;
}

// Changes the opponent in place: a second call on the same one would multiply its damage and life
// again.
void PlayerDifficulityProfile::ScaleOpponent(CharacterInfo& opponent) {
    LoadCustomDifficulity();
    const auto roundedEven = [](double value) { return static_cast<int>(std::nearbyint(value)); };
    if (const DifficulitySettings* ai = GetAttribute(AIAttributes::AI)) {
        for (AIInstructionsSet& instructions : opponent.aiInstructionsSet) {
            auto& rules = instructions.rulesGenerator;
            rules.attackFrequency = roundedEven(ai->currentValue);
            // Half the attack figure, rounded down but at least 1: 5 gives 2, and 1 gives 1.
            rules.moveFrequency = rules.attackFrequency > 1 ? rules.attackFrequency / 2 : 1;
        }
    }
    if (const DifficulitySettings* power = GetAttribute(AIAttributes::Power)) {
        opponent.baseDamage *= power->currentValue;
    }
    if (const DifficulitySettings* health = GetAttribute(AIAttributes::Health)) {
        // At 1.5, a life of 75 comes to 112.5 and is rounded to 112.
        const double life = static_cast<double>(health->currentValue) * opponent.lifePoints;
        Log::Info("{} is x ", life);
        opponent.lifePoints = roundedEven(life);
    }
}

Template DifficultyProfileTemplate() {
    return {"DifficultyProfile", BuildProfile};
}

}  // namespace brawn
