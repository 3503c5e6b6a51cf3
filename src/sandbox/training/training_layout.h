#pragma once

#include <string>

#include "engine/scene/template.h"
#include "framework/ui_kit/operation.h"

namespace brawn {

class BackSquatMode;
class TrainingMode;

/// Gives the mode its tap area, its gauges and its buttons. `exit` is what the back button does.
void AddTrainingControls(TrainingMode& mode, kit::Operation<> exit);

/// How a variation is put to the player.
struct VariationOffer {
    std::string title;
    std::string pitch;
    /// The prop on offer.
    Template model;
};
/// Fills in the button and the pop-up that `AddTrainingControls` left empty.
void AddVariationOffer(TrainingMode& mode, const VariationOffer& offer);

/// The hands and hints of the first visit.
void AddTrainingLesson(BackSquatMode& mode);

}  // namespace brawn
