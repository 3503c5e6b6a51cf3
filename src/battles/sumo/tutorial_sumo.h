#pragma once

#include "engine/scene/component.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

class UpgradeButton;

/// The first sumo bout's lesson: buy health, then power, then start.
class Tutorial_Sumo final : public Component {
public:
    Ref<Button> Health;
    Ref<Button> Power;
    Ref<GameObject> Finger1;
    Ref<GameObject> Finger2;

    /// After health was bought.
    void Poweractive();
    /// After power was bought: the cards and the lesson go, and the overlay's hint to start shows.
    void ActiveGirlTutorial();

    void Start() override;
};

/// The whole lesson, on a `SlapMode_Tutorial` overlay under the full-screen `parent`, pointing at the bout's
/// own two cards. Returns the overlay, which is hidden: showing it starts the lesson. The `Tutorial_Sumo` is
/// on the overlay's `Tutorial1`. `start` is the bout's start button, which is hidden until both cards are
/// bought.
GameObject& AddSumoTutorial(GameObject& parent, UpgradeButton& health, UpgradeButton& power,
                            GameObject& start);

}  // namespace brawn
