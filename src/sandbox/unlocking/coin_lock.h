#pragma once

#include <string>
#include <vector>

#include "framework/world/player_trigger.h"

namespace brawn {

class CoinPad;

/// A part of the town that is bought by standing on a pad. What has been paid is saved as it goes, so a price
/// can be met over several visits. Its pads are the `CoinPad`s on its own object or on its children.
class CoinLock : public Component {
public:
    std::string Name;
    int TotalCash = 0;
    int CashSpent = 0;
    /// Hidden until it is paid.
    std::vector<Ref<GameObject>> InactiveObjects;

    bool IsUnlocked() const;
    /// One payment of at most two coins; the last one opens it. False when there is nothing to pay or to pay
    /// with.
    bool AddCash();

    void Start() override;

protected:
    /// The saved keys begin with `keyPrefix`.
    explicit CoinLock(const char* keyPrefix) : keyPrefix_(keyPrefix) {}

    /// Just paid off, and its objects shown. It must end by hiding its own object.
    virtual void Open() = 0;
    /// The sound and the confetti.
    void Celebrate(Vec3 position);

private:
    std::string CashKey() const { return keyPrefix_ + "Cash" + Name; }
    void ShowProgress();

    std::string keyPrefix_;
    std::vector<Ref<CoinPad>> pads_;
};

/// An `ActivitySpot` that pays the `CoinLock` on or above it while the player stands there, ever faster.
class CoinPad final : public PlayerTrigger {
private:
    void OnPlayerEnter(GameObject& player) override;
    void OnPlayerExit(GameObject& /*player*/) override { paying_.Stop(); }
    Routine Pay(Ref<GameObject> player);
    void TossCoin(Vec3 from);

    RoutineHandle paying_;
};

/// Adds a pad to `parent`. Its lock puts the price on it.
GameObject& AddCoinPad(GameObject& parent, std::string name, Vec3 position, std::string icon);

}  // namespace brawn
