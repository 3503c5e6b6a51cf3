#pragma once

#include "engine/animation/animator_controller.h"
#include "sandbox/side_shows/side_show.h"

namespace brawn {

/// The strength tester: a video buys one swing, which pays by where the meter was stopped.
class HammerBonus final : public SideShow {
public:
    static constexpr int kBestMultiplier = 5;
    static inline Ref<HammerBonus> Instance;

    HammerBonus() : SideShow(2, PluginCallbackManager::BonusHammer) {}

    int multipliyer = 1;
    /// Where he swings, facing as it does, and where he is let go.
    Ref<GameObject> TargetPosition;
    Ref<GameObject> ExitPosition;
    AnimatorController HammerController;
    /// Built in his right hand for the swing.
    Template heldHammer;
    /// The puck, the pad that launches it and the bell that it may reach.
    Ref<GameObject> Hammer;
    Ref<GameObject> pad;
    Ref<GameObject> bell;
    /// The camera, and its poses for the swing and for the puck's climb.
    Ref<GameObject> HammerCamera;
    Ref<GameObject> CameraTransform;
    Ref<GameObject> PositionZoomin;

    void Awake() override;
    void GteReadyForBonus();
    void PlayActionAnimation();

private:
    void StartHammer();
    void ButtonHit();
    void RingBell();
    void GetBonus();
    void WalkOutBonus();

    Ref<GameObject> inHand_;
};

}  // namespace brawn
