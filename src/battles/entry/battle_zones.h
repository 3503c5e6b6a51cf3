#pragma once

// The ways into a battle from the town. Each sits on an `ActivitySpot`, and while its battle is not in the
// game it only says "Coming Soon".

#include <string>
#include <vector>

#include "framework/config/enums.h"
#include "framework/world/fill_zone.h"

namespace brawn {

class DefaultMainMenu;

/// Makes `self` its class's one zone, in place of any older one.
template <class T>
void RegisterZone(Ref<T>& instance, T& self) {
    DestroyOwner(std::exchange(instance, self));
}

/// Whether the battle can be had. If not, the player is told.
bool OfferBattle(GamePlay battle);
/// Reports the duel and starts it, for both forms of the twerk spot.
void StartTwerkDuel();

// Menu zones (menu_zones.cpp)

/// Stops the player and opens its battle's searching panel on the home screen.
class MenuZone : public PlayerTrigger {
public:
    /// A zone that is shut shows no mat and lets the player walk over it. Every zone starts open.
    void SetOpen(bool open);
    /// The search was called off: the player walks again.
    void Reactivate();
    virtual void StartBattle() = 0;

protected:
    using Menu = Ref<GameObject> DefaultMainMenu::*;
    MenuZone(GamePlay battle, Menu menu) : battle_(battle), menu_(menu) {}

private:
    void OnPlayerEnter(GameObject& player) final;
    void EndRest() { resting_ = false; }

    GamePlay battle_;
    Menu menu_;
    /// For a moment after a cancel, so that one who stopped on the zone's edge can walk away.
    bool resting_ = false;
};

/// Shut on a first launch.
class FightingController final : public MenuZone {
public:
    static inline Ref<FightingController> instance;

    FightingController();
    void Awake() override;
    void StartBattle() override;
};

/// Shut until `Activate`.
class SlapController final : public MenuZone {
public:
    static inline Ref<SlapController> instance;

    SlapController();
    /// Opens the zone for good, whether or not this world has one.
    static void Activate();
    void Awake() override;
    void StartBattle() override;
};

class SumoController final : public MenuZone {
public:
    static inline Ref<SumoController> instance;

    SumoController();
    void Awake() override { RegisterZone(instance, *this); }
    void StartBattle() override;
};

class TwerkZone final : public MenuZone {
public:
    static inline Ref<TwerkZone> instance;

    TwerkZone();
    void Awake() override { RegisterZone(instance, *this); }
    void StartBattle() override;
};

// Fill zones, whose battle costs a video (video_zones.cpp). All are hidden on a first launch.

/// Asks for a video every time.
class ArmWrestleController final : public FillZone {
public:
    static inline Ref<ArmWrestleController> instance;

    ArmWrestleController();
    void Awake() override;
    void StartBattle();

private:
    bool OnBeginFill() override;
    void OnFilled() override;
};

/// Stands in for a menu zone until one video has unlocked that for good.
class LockedZone : public FillZone {
public:
    /// Of the key under which the unlock is stored.
    std::string Name;
    /// Shown only once it is unlocked.
    std::vector<Ref<GameObject>> InactiveObjects;

    void Start() override;

protected:
    using FillZone::FillZone;
    bool IsUnlocked() const;
    void Unlock();
};

/// The locked sumo circle.
class AdZone final : public LockedZone {
public:
    AdZone();
    void UnlockSumomode();

private:
    bool OnBeginFill() override;
    void OnFilled() override;
};

/// The locked twerk stage.
class TwerkController final : public LockedZone {
public:
    static inline Ref<TwerkController> instance;
    /// Solid until the stage is unlocked.
    Ref<Collider> Statue;

    TwerkController();
    void Awake() override;
    void StartBattle();

private:
    bool OnBeginFill() override;
    void OnFilled() override;
};

}  // namespace brawn
