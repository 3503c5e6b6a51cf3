#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace brawn {

class Canvas;
class CanvasGroup;

/// The base of every gym mode. It decides whether the mode's variation is offered.
class GymModes : public Component {
public:
    /// Ends the keys of what the mode stores.
    std::string Name;
    bool isPunchingBag = false;
    Ref<GameObject> variationPopUp;
    Ref<GameObject> popUpButton;
    Ref<Canvas> btnCanvas;
    /// The card of `variationPopUp`: it comes up unasked when the offer comes by itself.
    Ref<CanvasGroup> offerCard;

    virtual void OnShow();
    /// Takes on a stamina upgrade, if the mode has a gauge of its own.
    virtual void ResetMaxGuage() {}
    /// Either way the offer counts as made.
    void TogglePopUpButton(bool toggle);

    bool OwnsVariation() const;

protected:
    /// Brings the offer up in a moment, if the player has come far enough and has not yet seen it.
    void OfferVariationOnce();
    /// Stores it as owned, and takes the offer away.
    void GrantVariation();

private:
    bool IsOfferDue() const;
    Routine ShowPopUp();
};

}  // namespace brawn
