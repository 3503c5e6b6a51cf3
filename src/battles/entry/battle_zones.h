#pragma once

#include "framework/world/player_trigger.h"

namespace brawn {

/// A way into a battle. Each sits on an `ActivitySpot`.
class BattleZone : public PlayerTrigger {
public:
    /// A zone that is shut shows no mat and lets the player walk over it. Every zone starts open.
    void SetOpen(bool open);

protected:
    /// Makes `self` its class's one zone, in place of any older one.
    template <class T>
    static void Register(Ref<T>& instance, T& self) {
        DestroyOwner(instance);
        instance = self;
    }
};

/// Shut on a first launch.
class FightingController final : public BattleZone {
public:
    static inline Ref<FightingController> instance;
    void Awake() override;
};

/// Shut until `Activate`.
class SlapController final : public BattleZone {
public:
    static inline Ref<SlapController> instance;

    /// Opens the zone for good, whether or not this world has one.
    static void Activate();
    void Awake() override;
};

class SumoController final : public BattleZone {
public:
    static inline Ref<SumoController> instance;
    void Awake() override { Register(instance, *this); }
};

/// Hidden on a first launch.
class ArmWrestleController final : public BattleZone {
public:
    static inline Ref<ArmWrestleController> instance;
    void Awake() override;
};

}  // namespace brawn
