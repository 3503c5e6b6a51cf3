#pragma once

#include <functional>

#include "framework/world/fill_zone.h"
#include "services/rewards/plugin_callback_manager.h"

namespace brawn {

/// A spot that asks for a video each time its ring fills, and the means to put on a show in return.
class SideShow : public FillZone {
protected:
    SideShow(float fillSeconds, PluginCallbackManager::Reward kind) : FillZone(fillSeconds), kind_(kind) {}

    /// Takes away the joystick, the home screen's buttons and the spot itself. `EndShow` gives them back.
    void BeginShow();
    void EndShow();
    /// Runs the player there in a straight line, through anything solid.
    void RunTo(const GameObject& mark, float seconds, std::function<void()> arrived);
    /// Cuts from the main camera to this one, or back.
    static void CutTo(GameObject& camera, bool shown);

private:
    void OnFilled() final { PluginCallbackManager::ShowAdFor(kind_, this); }
    void SetRunning(bool running);

    PluginCallbackManager::Reward kind_;
};

}  // namespace brawn
