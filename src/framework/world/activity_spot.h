#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/active_list.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect.h"
#include "framework/ui_kit/parts.h"

namespace brawn {

class BoxCollider;
class Camera;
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

    /// Where the caption's backing is on the screen, in pixels; none behind the camera or while it is hidden.
    std::optional<Rect> CaptionOnScreen(const Camera& camera) const;
    /// The same for the whole marker: its disc and its caption.
    std::optional<Rect> MarkerOnScreen(const Camera& camera) const;
    /// Round the letters of the price on the mat, on the screen; none without a price, while the mat is
    /// hidden, or when any of it is behind the camera.
    std::optional<Rect> PriceOnScreen(const Camera& camera) const;

    /// The spots that are awake.
    static ActiveList<ActivitySpot>& Active();

    void OnEnable() override { Active().Add(*this); }
    void OnDisable() override { Active().Remove(*this); }
    void LateUpdate() override;

private:
    void BuildMat(const Look& look);
    void BuildMarker(const Look& look);
    /// Whether the caption is clear of the screen's edges, of the interface and of what stands in front of
    /// it, or else out of sight.
    bool IsCaptionClear(const Camera& camera);
    /// Whether a nearer station's marker that is shown covers some of this one.
    bool IsBehindAnother(const Camera& camera, const Rect& seen) const;
    /// Where a rectangle of the marker's canvas is on the screen.
    std::optional<Rect> OnScreen(const Camera& camera, const Rect& local) const;
    /// Its corners in the world, as the marker turns to face the camera.
    std::array<Vec3, 4> InWorld(const Camera& camera, const Rect& local) const;

    Ref<Image> matIcon_;
    Ref<Text> matPrice_;
    kit::PlateParts caption_;
    Ref<CanvasGroup> markerFade_;
    Ref<GameObject> captionPlate_;
    Ref<GameObject> disc_;
    /// What bobs: the disc and the caption.
    Ref<GameObject> floating_;
    /// How far the caption has faded in for want of room, from 0 to 1, and whether it has room now.
    float clear_ = 1;
    std::optional<bool> captionSeen_;
    /// Whether scenery in front cut it at the last look.
    bool screened_ = false;
};

}  // namespace brawn
