/*
 * Builds the bubble as an inactive root that holds the controller, with a pressable face stretched
 * over it that sends taps to `Clicked`, and a bobbing text on that face.
 */
#include "framework/ui_kit/kit.h"
#include "sandbox/stations/tutorial_exercise_controller.h"

namespace brawn {

using namespace kit;

GameObject& AddExerciseTutorial(GameObject& parent) {
    GameObject& root = Group(parent, Top(0, 530, 700, 160), "ExerciseTutorial").SetActive(false);
    auto& tutorial = root.Add<Tutorial_Exercise_Controller>();
    root.Add<PopIn>();
    const ButtonParts button =
        Pressable(root, Stretch(), Call<&Tutorial_Exercise_Controller::Clicked>(tutorial));
    Bubble(*button.face, Stretch(), "Tap anywhere to squat!")->Add<Bob>(Vec3{0, 12, 0});
    return root;
}

}  // namespace brawn
