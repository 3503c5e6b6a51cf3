#pragma once

#include "sandbox/side_shows/side_show.h"

namespace brawn {

/// Opens for a video, with the same coins inside every time.
class TreasureChest final : public SideShow {
public:
    TreasureChest() : SideShow(2, PluginCallbackManager::GainMoney) {}

    /// Turns about x, on its hinge.
    Ref<GameObject> Lid;

    void GainMoney();
};

}  // namespace brawn
