#pragma once

#include "framework/world/player_trigger.h"

namespace brawn {

/// What the six stations share. Each sits on an `ActivitySpot`.
class GymStation : public PlayerTrigger {
public:
    bool isUsed = false;

protected:
    /// Makes `self` its class's one station, in place of any older one.
    template <class T>
    static void Register(Ref<T>& instance, T& self) {
        Destroy(Ref<Component>{instance});
        instance = self;
    }
    /// The same, except that on a first launch it hides instead, and so has no instance.
    template <class T>
    static void RegisterUnlessGated(Ref<T>& instance, T& self) {
        if (!self.HideOnFirstLaunch()) Register(instance, self);
    }

private:
    bool HideOnFirstLaunch();
};

}  // namespace brawn
