#include "framework/world/activity_spot.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"

namespace brawn {
namespace {

using namespace kit;

/// With the player's own girth, this is touched just as the feet reach the mat.
constexpr Vec3 kTriggerSize{2.8f, 8, 2.8f};
/// Clear of the floor's paint and its shadows.
constexpr float kMatLift = 0.1f;
constexpr float kMatPixels = 680;
constexpr float kMarkerHeight = 6.2f;
constexpr float kMarkerScale = 1.3f;
constexpr float kCaptionLetterWidth = 66;

// The player is 16.5 ahead of the camera. A marker is gone before it can come between the two, and far ones
// fade too, so that they do not pile up on the horizon.
constexpr float kNearGone = 19, kNearWhole = 22;
constexpr float kFarWhole = 62, kFarGone = 72;

GameObject& AddWorldCanvas(GameObject& parent, std::string name, float height, Vec2 size) {
    GameObject& object = parent.AddChild(std::move(name), {0, height, 0});
    object.Add<Canvas>(Canvas::Space::World);
    object.Add<RectTransform>().size = size;
    return object;
}

}  // namespace

ActivitySpot& ActivitySpot::Build(GameObject& parent, std::string name, Vec3 position, const Look& look) {
    GameObject& object = parent.AddChild(std::move(name), position);
    ActivitySpot& spot = object.Add<ActivitySpot>();
    spot.trigger = object.Add<BoxCollider>(kTriggerSize, kUp * (kTriggerSize.y / 2));
    spot.trigger->isTrigger = true;
    spot.BuildMat(look);
    spot.BuildMarker(look);
    return spot;
}

void ActivitySpot::BuildMat(const Look& look) {
    GameObject& mat = AddWorldCanvas(Owner(), "Mat", kMatLift, Vec2{kMatPixels});
    mat.SetLocalRotation(Euler({90, 90, 0}));
    mat.Get<Canvas>()->worldUnit = 2 * kMatRadius / kMatPixels;
    Picture(mat, Stretch(20), ShapeSprite("circle"), look.color);
    Picture(mat, Stretch(-26), ShapeSprite("ring"));
    Filler = Picture(mat, Stretch(-26), ShapeSprite("ring"), palette::kGo);
    Filler->fill = Image::Fill::Clockwise;
    Filler->SetFillAmount(0);
    matIcon_ = Icon(mat, Center(0, 0, 380), look.icon);
    matPrice_ = Label(mat, Center(0, -120, 420, 180), "", kNumber.Sized(160));
    Mat = mat;
}

void ActivitySpot::BuildMarker(const Look& look) {
    GameObject& marker = AddWorldCanvas(Owner(), "Marker", kMarkerHeight, {520, 520});
    marker.SetLocalScale(kMarkerScale).Get<Canvas>()->billboard = true;
    markerFade_ = marker.Add<CanvasGroup>();
    GameObject& floating = Group(marker);
    floating.Add<Bob>(Vec3{0, 40, 0}, 1.8f);
    Dress(Group(floating, Center(0, 40, 330, 330)), kDiscSkin, look.color);
    Icon(floating, Center(0, 50, 240), look.icon);
    // The backing keeps the caption apart from the lettering on the wall behind.
    const float width = std::clamp(kCaptionLetterWidth * (look.caption.size() + 1), 480.0f, 680.0f);
    Plate(floating, Center(0, -180, width, 130), palette::kInk);
    caption_ = IconLabel(floating, Center(0, -180, 620, 110), "coin", look.caption, kHeading.Sized(92));
    caption_.icon->Owner().SetActive(false);
    Marker = marker;
}

void ActivitySpot::SetShown(bool shown) {
    Mat->SetActive(shown);
    Marker->SetActive(shown);
}

void ActivitySpot::ShowPrice(int coins) {
    matIcon_->sprite = IconSprite("coin");
    matIcon_->Owner().SetLocalPosition({0, 100, 0}).SetLocalScale(0.55f);
    caption_.icon->Owner().SetActive(true);
    for (const Ref<Text>& price : {matPrice_, caption_.label}) price->text = std::to_string(coins);
}

void ActivitySpot::ShowVideoOffer() {
    matIcon_->sprite = caption_.icon->sprite = IconSprite("video");
    caption_.icon->Owner().SetActive(true);
}

void ActivitySpot::SetFill(float amount) {
    Filler->SetFillAmount(amount);
}

void ActivitySpot::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float ahead = Owner().Position().x - camera->Owner().Position().x;
    markerFade_->alpha =
        InverseLerp(kNearGone, kNearWhole, ahead) * (1 - InverseLerp(kFarWhole, kFarGone, ahead));
}

}  // namespace brawn
