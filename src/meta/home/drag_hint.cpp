#include "meta/home/drag_hint.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/ui_kit/kit.h"
#include "framework/world/activity_spot.h"

namespace brawn {
namespace {

using namespace kit;

/// Half the width and height of the track that infinity.svg draws, and the picture's size.
constexpr Vec2 kReach{190, 70};
constexpr Vec2 kPictureSize{460, 220};
/// Ticks between two looks at the prices on the ground, and how fast it fades.
constexpr std::int64_t kLookTicks = 6;
constexpr float kFadeSeconds = 0.15f;

class TraceEight final : public UiMotion {
public:
    TraceEight() : UiMotion(2.4f, Repeat::Forever) {}

private:
    void Pose(float phase) override {
        const float angle = 2 * kPi * phase;
        Owner().SetLocalPosition({kReach.x * std::sin(angle), kReach.y * std::sin(2 * angle), 0});
    }
};

/// A price painted on a pad cannot move aside as a floating name does, so the hint fades while it would lie
/// over one: a player who stands idle by a pad wants to read what it costs.
class GiveWayToPrices final : public Component {
public:
    Ref<GameObject> label, picture, finger, hand;

    void LateUpdate() override {
        if (Time::Frame() % kLookTicks == 0 || !clear_) clear_ = !IsOverAPrice();
        shown_ = MoveTowards(shown_, *clear_ ? 1 : 0, Time::DeltaTime() / kFadeSeconds);
        Owner().Get<CanvasGroup>()->alpha = shown_;
    }

private:
    bool IsOverAPrice() const {
        const Camera* camera = Camera::Main();
        if (!camera) return false;
        // All that the glove reaches as it traces the eight, wherever it is now.
        const Rect track = ScreenRectOf(*picture);
        const Vec2 moved = ScreenRectOf(*finger).Center() - track.Center();
        const Vec2 reach = track.Size() * kReach / kPictureSize;
        const Rect glove = ScreenRectOf(*hand);
        const Rect area =
            track.Union(ScreenRectOf(*label)).Union({glove.min - moved - reach, glove.max - moved + reach});
        bool over = false;
        ActivitySpot::Active().ForEach([&](const ActivitySpot& spot) {
            const std::optional<Rect> price = spot.PriceOnScreen(*camera);
            over |= price && price->Overlaps(area);
        });
        return over;
    }

    float shown_ = 1;
    std::optional<bool> clear_;
};

}  // namespace

GameObject& AddDragHint(GameObject& parent, const Place& place) {
    GameObject& hint = Group(parent, place, "Infinity");
    hint.Add<PopIn>();
    GameObject& face = Group(hint, Stretch(), "Face");
    face.Add<CanvasGroup>();
    auto& giveWay = face.Add<GiveWayToPrices>();
    giveWay.label = Label(face, Center(0, 160), "Drag to move", kHeading.Sized(68)).Owner();
    giveWay.picture =
        Picture(face, Center(0, 0, kPictureSize.x, kPictureSize.y), ShapeSprite("infinity")).Owner();

    GameObject& finger = Group(face, Center(), "Finger");
    finger.Add<TraceEight>();
    giveWay.finger = finger;
    Picture(finger, Center(0, 0, 84), ShapeSprite("joystick_knob"));
    giveWay.hand = Icon(finger, Center(44, -62, 170), "hand").Owner().SetLocalRotation(Euler(0, 0, 25));
    return hint;
}

}  // namespace brawn
