#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace brawn {

/// Keeps an arrow by the player that points at the next thing to do, for as long as `ArrowOn` holds. Then it
/// hides its object, which the home screen shows again.
class ArrowController final : public Component {
public:
    Template arrowTemplate;
    /// From the player toward the target.
    float frontOffset = 3.5f;

    Ref<GameObject> arrow;
    Ref<GameObject> LookedAtLocation;
    /// The pooled copies that `AdjustArrowCount` holds.
    std::vector<Ref<GameObject>> arrows;

    /// Looks for the stations and the battle zones, and picks the target among them.
    void NewLocations();
    void UpdateArrowPositions();
    void AdjustArrowCount(int requiredNumberOfArrows);

    void Awake() override;
    /// Late, so that the arrow does not trail a player who is moved by a tween.
    void LateUpdate() override;

private:
    void ScanLocations();

    std::vector<Ref<GameObject>> Activitylocations;
    std::vector<Ref<GameObject>> Fightlocations;
};

/// Spare arrows, for showing several at once.
class ArrowPool final : public Component {
public:
    static inline Ref<ArrowPool> Instance;

    Template arrowTemplate;
    int initialPoolSize = 20;

    /// An active arrow. The pool grows when none is free.
    GameObject& GetArrow();
    void ReturnArrow(GameObject& arrow) { arrow.SetActive(false); }

    void Awake() override;

private:
    std::vector<Ref<GameObject>> pool;
};

/// Hands its first child to each new home screen, as its `Arrow`.
class ArrowSetter final : public Component {
public:
    void Update() override;
};

/// All three, for a map. It goes after the stations and zones, so that it wakes after them.
Template GuideTemplate();

}  // namespace brawn
