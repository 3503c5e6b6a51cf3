#pragma once

#include "sandbox/unlocking/coin_lock.h"

namespace brawn {

/// Sits on a pad that gives way to an activity in the same place. The activity waits until the player has
/// stepped off and come back.
class ZoneUnlocking final : public CoinLock {
public:
    ZoneUnlocking() : CoinLock("UnlockingZone") {}

private:
    void Open() override;
    Routine Popin();
};

/// A fenced patch, paid through the pads that are its children.
class PatchZone final : public CoinLock {
public:
    /// In the way until it is paid. They are not its children, so they stay when it hides.
    std::vector<Ref<GameObject>> Barriers;

    PatchZone() : CoinLock("UnlockingPatch") {}
    void Start() override;

private:
    void Open() override;
};

/// Where a fenced patch used to be. Whatever had been paid toward it goes back to the purse, once, and the
/// player is told so when the town is in front of him.
class OpenedPatch final : public Component {
public:
    std::string Name;
    /// What the patch was called on the pads and in the alert.
    std::string title;

    void Awake() override;

private:
    void Tell();

    int paidBack_ = 0;
};

}  // namespace brawn
