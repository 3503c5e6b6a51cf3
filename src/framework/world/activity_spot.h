#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

class BoxCollider;
class CanvasGroup;

/// A place where something can be done: a mat on the ground, an icon that floats over it, and a trigger. What
/// happens there is a `PlayerTrigger` on the same object.
class ActivitySpot final : public Component {
public:
    static constexpr float kMatRadius = 3.4f;

    struct Look {
        std::string icon;
        std::string caption;
        Color color;
    };

    /// Adds an object of that name to `parent`, with its mat at `position`.
    static ActivitySpot& Build(GameObject& parent, std::string name, Vec3 position, const Look& look);

    Ref<GameObject> Mat;
    Ref<GameObject> Marker;
    /// The ring round the mat, empty at first.
    Ref<Image> Filler;
    Ref<BoxCollider> trigger;

    /// Shows or hides the mat and the marker. The trigger stays.
    void SetShown(bool shown);
    /// Puts an amount of coins on the mat and the marker, in place of the icon and the caption.
    void ShowPrice(int coins);
    /// Puts the video icon on the mat and beside the caption.
    void ShowVideoOffer();
    /// Of the ring, from 0 to 1.
    void SetFill(float amount);

    void LateUpdate() override;

private:
    void BuildMat(const Look& look);
    void BuildMarker(const Look& look);

    Ref<Image> matIcon_;
    Ref<Text> matPrice_;
    kit::PlateParts caption_;
    Ref<CanvasGroup> markerFade_;
};

}  // namespace brawn
