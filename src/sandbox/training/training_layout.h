#pragma once

#include <string>

#include "engine/scene/template.h"
#include "framework/ui_kit/operation.h"

namespace brawn {

class AutoTapTimer;
class BackSquatMode;
class Button;
class GymModes;
class TrainingMode;

struct GymButtons {
    Ref<GameObject> BackButton;
    Ref<Button> autoPunch;
    Ref<AutoTapTimer> autoTapTimer;
};
/// Gives any gym mode its canvas and the buttons that they all have.
GymButtons AddGymButtons(GymModes& mode, kit::Operation<> exit, kit::Operation<> autoTap);

/// Gives the mode its tap area, its gauges and its buttons. `exit` is what the back button does.
void AddTrainingControls(TrainingMode& mode, kit::Operation<> exit);

/// How a variation is put to the player.
struct VariationOffer {
    std::string title;
    std::string pitch;
    /// The prop on offer.
    Template model;
};
/// Fills in the button and the pop-up that `AddGymButtons` left empty.
void AddVariationOffer(GymModes& mode, kit::Operation<> buy, const VariationOffer& offer);

/// The hands and hints of the first visit.
void AddTrainingLesson(BackSquatMode& mode);

}  // namespace brawn
