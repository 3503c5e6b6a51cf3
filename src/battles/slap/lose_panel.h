#pragma once

#include "battles/slap/canvas_manager.h"
#include "engine/scene/game_object.h"

namespace brawn {

/// On the slap's fail panel: its way out of a lost bout.
class LosePanel final : public Component {
public:
    void ShowLosePanel() { Owner().GetInParent<CanvasManager>()->FailNoThanks(); }
};

}  // namespace brawn
