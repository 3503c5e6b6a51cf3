#pragma once

#include "sandbox/stations/walk_in_station.h"

namespace brawn {

/// The first visit to it is the exercise tutorial.
class SquatsController final : public WalkInStation {
public:
    static inline Ref<SquatsController> instance;

    SquatsController();
    void Awake() override { Register(instance, *this); }
    void ExitGameModeSquats() { WalkOut(); }

private:
    void OnWalkIn(DefaultMainMenu* home) override;
    void ShowCards(DefaultMainMenu& home) override;
    void OnWalkedOut(DefaultMainMenu* home) override;
};

class DumbellController final : public WalkInStation {
public:
    static inline Ref<DumbellController> instance;

    DumbellController();
    void Awake() override { RegisterUnlessGated(instance, *this); }
    void ExitGameModeDumbell() { WalkOut(); }
};

class PushUpController final : public WalkInStation {
public:
    static inline Ref<PushUpController> instance;

    PushUpController();
    void Awake() override { RegisterUnlessGated(instance, *this); }
    void ExitGameModePushUps() { WalkOut(); }
    /// Puts the next prop on the player's back.
    void ChangePushupItem();

private:
    void ShowCards(DefaultMainMenu& home) override;
};

class PushUpControllerFarm final : public WalkInStation {
public:
    static inline Ref<PushUpControllerFarm> instance;

    PushUpControllerFarm();
    void Awake() override { RegisterUnlessGated(instance, *this); }
    void ExitGameModePushUps() { WalkOut(); }
    /// Puts the next prop on the player's back.
    void ChangePushupItem();

private:
    void ShowCards(DefaultMainMenu& home) override;
};

class BenchPressController final : public WalkInStation {
public:
    static inline Ref<BenchPressController> instance;

    BenchPressController();
    void Awake() override { Register(instance, *this); }
    void ExitGameModeBrenchPress() { WalkOut(); }
    /// Puts the next prop in the player's hands.
    void ChangeBenchItem();

private:
    void ShowCards(DefaultMainMenu& home) override;
};

/// The punching bag. It is its match that sets `isUsed`.
class PunchingController final : public GymStation {
public:
    static inline Ref<PunchingController> instance;

    void Awake() override { RegisterUnlessGated(instance, *this); }

private:
    void OnPlayerEnter(GameObject& entering) override;
};

}  // namespace brawn
