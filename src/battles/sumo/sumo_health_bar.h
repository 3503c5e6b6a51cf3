#pragma once

#include "engine/scene/component.h"
#include "framework/ui_kit/parts.h"
#include "framework/ui_kit/place.h"

namespace brawn {

/// Rates the sumo opponent, from "WEAK" to "HACKER", by the player's level in the league.
class SumoHealthBar final : public Component {
public:
    /// The newest, from its creation.
    static inline Ref<SumoHealthBar> Instance;

    /// Hidden at first: the bout shows it, and hides it at its end.
    Ref<GameObject> barsContainer;
    Ref<Image> uperFillBar;
    Ref<Text> nameText;
    /// 0 to 3.
    int state = 0;

    /// Shows the rating of that league level. Past the tenth it is "NOOB" or "PRO", at random.
    void Rate(int level);

    void Awake() override;
};

/// 400 x 130 unless the place says otherwise.
SumoHealthBar& AddSumoHealthBar(GameObject& parent, const kit::Place& place);

}  // namespace brawn
