#pragma once

#include "engine/scene/game_object.h"

namespace brawn {

class Canvas;

/// The speech bubble of the first visit to the squats. While it exists, the squat mode teaches.
class Tutorial_Exercise_Controller final : public Component {
public:
    static inline Ref<Tutorial_Exercise_Controller> instance;

    /// The squat mode's, which fills them in when its camera arrives.
    Ref<GameObject> backButton;
    Ref<Canvas> BackButtonCanvas;
    /// The three cards have been bought.
    bool Upgraded = false;
    /// The free auto-tap has been taken.
    bool AutoTapped = false;

    /// Hides the bubble, once it has been up for a second.
    void Clicked();
    /// Hands over to the upgrade cards.
    void onButtonClick();
    /// Shows the back button, over everything else.
    void ChangeInteractable1();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool dismissable_ = false;
};

/// Adds the bubble, inactive, to the home screen's `parent`. It is the home screen's `ExerciseTutorial`.
GameObject& AddExerciseTutorial(GameObject& parent);

}  // namespace brawn
