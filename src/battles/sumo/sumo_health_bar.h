#pragma once

#include "engine/scene/component.h"
#include "framework/ui_kit/parts.h"
#include "framework/ui_kit/place.h"

namespace brawn {

/// Names the sumo opponent over a bar that rates him, from "WEAK" to "HACKER", by the player's level in the
/// league.
class SumoHealthBar final : public Component {
public:
    /// The newest, from its creation.
    static inline Ref<SumoHealthBar> Instance;

    /// Hidden at first: the bout shows it, and hides it at its end.
    Ref<GameObject> barsContainer;
    Ref<Image> uperFillBar;
    /// The heavyweight's own name, which the bout writes as it brings him on: the ladder afterwards gives the
    /// same one.
    Ref<Text> nameText;
    /// The rating, in the bar, so that nobody takes it for his name.
    Ref<Text> ratingText;
    /// 0 to 3.
    int state = 0;

    /// Shows the rating of that league level. Past the tenth it is "NOOB" or "PRO", at random.
    void Rate(int level);

    void Awake() override;
};

/// 400 x 130 unless the place says otherwise.
SumoHealthBar& AddSumoHealthBar(GameObject& parent, const kit::Place& place);

}  // namespace brawn
