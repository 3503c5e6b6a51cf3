#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/config/ai_instructions.h"
#include "framework/config/character_info.h"

namespace brawn {

/// Each is stored as a float under its own name.
enum class AIAttributes { Health, Power, Speed, AI };

/// One attribute of a tier: a multiplier, or for `AI` a level.
struct DifficulitySettings {
    AIAttributes attribute = AIAttributes::Health;
    float currentValue = 1;
    float threshold_min = 0.5f;
    float threshold_max = 5;
    float increment = 0.5f;

    /// May end one step above the maximum.
    void IncreaseLevel();
    /// Never ends below the minimum.
    void DecreaseLevel();
};

/// Fits the opponent of the levels mode to the player's results: a tier up with every third straight win, and
/// a tier down with the first, third, fifth... straight loss. A battle calls `LoadCustomDifficulity`, then
/// reads `GetAttribute`.
class PlayerDifficulityProfile final : public Component {
public:
    using Tier = std::vector<DifficulitySettings>;

    /// From the main scene's first frame.
    static inline Ref<PlayerDifficulityProfile> _instance;

    /// For player 2.
    std::vector<AIInstructionsSet> defaultAI;
    Tier lowDifficulity;
    Tier midiumDifficulity;
    Tier highDifficulity;
    /// What battles read. As the tier above the high one it keeps whatever it holds.
    Tier customDifficulity;

    void Start() override;

    void IncreaseWinStreak();
    void IncreaseLoseStreak();
    /// Each steps the stored tier and returns the one to copy. Below the lowest that is the custom one.
    int GetDDAUpIndex();
    int GetDDADownIndex();

    /// Stores the tier's values and loads them as the custom ones.
    void SetCustomDifficulity(const Tier& difficulity);
    static void SaveCustomDifficulity(const DifficulitySettings& difficulity);
    void LoadCustomDifficulity();
    /// In memory only: the next load undoes them.
    void IncreaseCustomDifficulity();
    void DecreaseCustomDifficulity();
    /// Of the custom tier; null if it has none.
    const DifficulitySettings* GetAttribute(AIAttributes attribute) const;
    /// Loads the custom tier and scales the opponent by it: how often its computer attacks and moves, its
    /// damage and its life. Whole numbers round to the nearest, halves to the even one.
    void ScaleOpponent(CharacterInfo& opponent);

private:
    std::vector<const Tier*> DifficulitiesArray;
    int loseStreak = 1;
    int winStreak = 0;
};

/// The profile with the game's tiers, each of which has all four attributes.
Template DifficultyProfileTemplate();

}  // namespace brawn
