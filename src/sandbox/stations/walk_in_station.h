#pragma once

#include "sandbox/stations/gym_station.h"

namespace brawn {

class DefaultMainMenu;
class GymEquipmentManager;

/// Takes the player out of free roam, onto its spot and into its gym mode, and back again afterwards.
class WalkInStation : public GymStation {
public:
    /// Sends the player back to free roam. The mode calls it when its camera has flown back.
    void WalkOut();

protected:
    struct Plan {
        const char* event;
        /// Among the configuration's `gymModes`.
        int modeIndex;
        /// Where the mode's object is put. The player trains over it.
        Vec3 modePoint;
    };

    explicit WalkInStation(const Plan& plan) : plan_(plan) {}

    void OnPlayerEnter(GameObject& entering) override;
    /// As the player steps on the mat.
    virtual void OnWalkIn(DefaultMainMenu* home);
    /// As the player reaches the spot.
    virtual void ShowCards(DefaultMainMenu& home);
    /// As the walk out ends.
    virtual void OnWalkedOut(DefaultMainMenu* home);

    /// Null until somebody has trained here.
    GymEquipmentManager* Equipment() const;

private:
    void OpenMode();
    void FinishWalkOut();
    void WalkTo(Vec3 place, float seconds, void (WalkInStation::*arrive)());
    void SetRunning(bool running);

    Plan plan_;
    Ref<GameObject> player_;
    bool walkingOut_ = false;
};

}  // namespace brawn
