#pragma once

// The stand-alone slap scene: level after level against whoever its resources hold, outside the league.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace brawn {

class GameController;

// Both lead the names of `CharacterInfo` resources.
inline constexpr const char* kSlapOpponents = "enemies/characters/";
inline constexpr const char* kSlapProps = "enemies/bonus/";

/// On the scene's root, whose name's first three letters begin those of its opponents.
class Manager final : public Component {
public:
    static inline const std::vector<std::string> names{"Brick", "Fish", "Pinata", "SandBag", "WaterMelon"};

    Ref<GameController> duel;
    /// What a completed level is followed by.
    Template firstScene;
    Ref<GameObject> player;
    Ref<GameObject> enemy;
    Ref<GameObject> bonus;

    /// Makes this level a bonus level, with any one of the props. Call it before the first tap.
    void BonusRound();
    /// Takes this scene away and, behind its loading canvas, brings the first one.
    void Reload();

    void Start() override;
};

class PlayerController final : public Component {
public:
    Ref<GameObject> player;
};

class AIController final : public Component {
public:
    static constexpr int kOpponents = 4;

    Ref<GameObject> enemy;

    /// Brings the opponent that "Retry" names, once, or else one of the scene's own.
    void SetTransform();
};

/// Marks what a scene's loader holds on to until its level is complete.
class DontDestroy final : public Component {};

/// Clears away the loading canvas that the last scene left up.
class Load final : public Component {
public:
    Ref<GameObject> des;

    void Awake() override;
};

/// Adds the completion panel, the row of bonus slaps and the loading canvases to a duel under `root`.
void AddStandAlonePanels(GameObject& root, GameController& duel);

}  // namespace brawn
