#include "framework/world/activity_spot.h"

#include "engine/core/application.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/occlusion.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "engine/ui/inspection.h"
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
/// How far the marker floats up and down, in its own units, and how long it takes.
constexpr Vec3 kBobReach{0, 40, 0};
constexpr float kBobSeconds = 1.8f;
/// An edge of a post or of the player's hair may graze a caption's letters this much before it gives way; it
/// comes back once they are wholly clear, so that it does not flicker as he breathes.
constexpr float kGrazing = 0.01f;
/// A caption that would run off the screen or under the interface fades out this fast, and back as fast.
constexpr float kClearFadeSeconds = 0.15f;

/// Ticks between two looks at the interface: laying it all out costs more than the rest of an undrawn tick.
constexpr std::int64_t kCoverRefreshTicks = 6;

/// What the interface lays over the town, worked out once a tick however many markers ask.
const std::vector<UiInspection::Cover>& InterfaceCovers() {
    struct Cache {
        std::int64_t frame = -1;
        std::vector<UiInspection::Cover> covers;
    };
    static Cache& cache = PerRun<Cache>();
    if (cache.frame != Time::Frame()) cache = {Time::Frame(), UiInspection::Covers()};
    return cache.covers;
}

/// What the town's scenery hides from the camera, measured once a tick however many markers ask.
Occlusion& SceneryInFront(const Camera& camera) {
    struct Cache {
        std::int64_t frame = -1;
        const Camera* camera = nullptr;
        std::optional<Occlusion> occlusion;
    };
    static Cache& cache = PerRun<Cache>();
    if (cache.frame != Time::Frame() || cache.camera != &camera) {
        cache.frame = Time::Frame();
        cache.camera = &camera;
        cache.occlusion.emplace(camera);
    }
    return *cache.occlusion;
}

/// How much of a marker the camera's distance leaves, from 0 to 1.
float DistanceShown(float ahead) {
    return InverseLerp(kNearGone, kNearWhole, ahead) * (1 - InverseLerp(kFarWhole, kFarGone, ahead));
}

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
    floating.Add<Bob>(kBobReach, kBobSeconds);
    floating_ = floating;
    disc_ = Dress(Group(floating, Center(0, 40, 330, 330)), kDiscSkin, look.color).Owner();
    Icon(floating, Center(0, 50, 240), look.icon);
    // The backing keeps the caption apart from the lettering on the wall behind.
    const float width = std::clamp(kCaptionLetterWidth * (look.caption.size() + 1), 480.0f, 680.0f);
    captionPlate_ = Plate(floating, Center(0, -180, width, 130), palette::kInk).Owner();
    caption_ = IconLabel(floating, Center(0, -180, 620, 110), "coin", look.caption, kHeading.Sized(92));
    caption_.icon->Owner().SetActive(false);
    Marker = marker;
}

ActiveList<ActivitySpot>& ActivitySpot::Active() {
    static auto& active = PerRun<ActiveList<ActivitySpot>>();
    return active;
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
    const float distant = DistanceShown(Owner().Position().x - camera->Owner().Position().x);
    // Looked at as often as the interface is.
    if (Time::Frame() % kCoverRefreshTicks == 0 || !captionSeen_)
        captionSeen_ = distant > 0 && IsCaptionClear(*camera);
    const float step = Time::DeltaTime() / kClearFadeSeconds;
    clear_ = std::clamp(clear_ + (*captionSeen_ ? step : -step), 0.0f, 1.0f);
    markerFade_->alpha = distant * clear_;
}

// The marker turns to face the camera, so its caption is measured as it is drawn: along the camera's axes.
std::optional<Rect> ActivitySpot::CaptionOnScreen(const Camera& camera) const {
    return OnScreen(camera, PlacementOf(*captionPlate_, Marker.Get()).ScreenRect());
}

std::optional<Rect> ActivitySpot::MarkerOnScreen(const Camera& camera) const {
    const Rect disc = PlacementOf(*disc_, Marker.Get()).ScreenRect();
    return OnScreen(camera, disc.Union(PlacementOf(*captionPlate_, Marker.Get()).ScreenRect()));
}

std::optional<Rect> ActivitySpot::PriceOnScreen(const Camera& camera) const {
    if (!Mat->IsActiveInHierarchy() || matPrice_->text.empty()) return std::nullopt;
    const Placement placement = PlacementOf(matPrice_->Owner());
    const Rect ink = matPrice_->InkIn(placement.rect.Size(), false);
    if (ink.IsEmpty()) return std::nullopt;
    Rect seen{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Vec2 corner : {ink.min, ink.max, Vec2{ink.min.x, ink.max.y}, Vec2{ink.max.x, ink.min.y}}) {
        const Vec3 point = camera.WorldToScreen(placement.matrix * Vec4{placement.rect.min + corner, 0, 1});
        if (point.z <= 0) return std::nullopt;
        seen = seen.Union({Vec2{point}, Vec2{point}});
    }
    return seen;
}

std::array<Vec3, 4> ActivitySpot::InWorld(const Camera& camera, const Rect& plate) const {
    const Mat4& toWorld = Marker->WorldMatrix();
    const float unit = glm::length(Vec3{toWorld[0]}) * Marker->Get<Canvas>()->worldUnit;
    const Vec3 right = camera.Owner().Rotation() * kRight * unit, up = camera.Owner().Rotation() * kUp * unit;
    std::array<Vec3, 4> corners;
    const Vec2 around[]{plate.min, Vec2{plate.max.x, plate.min.y}, plate.max, Vec2{plate.min.x, plate.max.y}};
    for (int i = 0; i < 4; ++i) corners[i] = Vec3{toWorld[3]} + right * around[i].x + up * around[i].y;
    return corners;
}

std::optional<Rect> ActivitySpot::OnScreen(const Camera& camera, const Rect& plate) const {
    if (!Marker->IsActiveInHierarchy()) return std::nullopt;
    Rect seen{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Vec3& corner : InWorld(camera, plate)) {
        const Vec3 point = camera.WorldToScreen(corner);
        if (point.z <= 0) return std::nullopt;
        seen = seen.Union({Vec2{point}, Vec2{point}});
    }
    return seen;
}

// Only a caption cut short needs to go. One wholly off the screen or under a panel is not seen anyway, and
// is there at once when the panel closes.
bool ActivitySpot::IsCaptionClear(const Camera& camera) {
    const std::optional<Rect> caption = CaptionOnScreen(camera);
    if (!caption) return true;
    const Rect& seen = *caption;
    const auto cuts = [&seen](const Rect& other) {
        return other.Overlaps(seen) && other.Intersection(seen) != seen;
    };
    const Rect screen{Vec2{0}, Screen::Size()};
    if (!screen.Overlaps(seen)) return true;
    const std::vector<UiInspection::Cover>& covers = InterfaceCovers();
    const bool hidden = std::ranges::any_of(
        covers, [&](const UiInspection::Cover& cover) { return cover.rect.Intersection(seen) == seen; });
    if (hidden) return true;
    if (cuts(screen) || IsBehindAnother(camera, seen) ||
        std::ranges::any_of(covers, [&](const UiInspection::Cover& cover) { return cuts(cover.rect); }))
        return false;
    // Scenery in front of its letters, such as a rack's bar across them or the player's head, cuts it too.
    // The letters are looked at wherever they float to, so that it does not come and go as they bob.
    const Rect box = PlacementOf(caption_.label->Owner(), Marker.Get()).ScreenRect();
    const Rect ink = caption_.label->InkIn(box.Size(), false);
    if (ink.IsEmpty()) return true;
    const Vec2 bob{floating_->LocalPosition()};
    const Rect letters{box.min + ink.min - bob, box.min + ink.max - bob + Vec2{kBobReach}};
    const float behind = SceneryInFront(camera).HiddenShare(InWorld(camera, letters));
    screened_ = behind > (screened_ ? 0 : kGrazing);
    return !screened_;
}

// The nearer marker is drawn over this one's name, so this one gives way to it. Only markers that are shown
// count, so two far ones never hide each other for a nearer one that is gone.
bool ActivitySpot::IsBehindAnother(const Camera& camera, const Rect& seen) const {
    const float eye = camera.Owner().Position().x;
    const float ahead = Owner().Position().x - eye;
    bool behind = false;
    Active().ForEach([&](const ActivitySpot& other) {
        const float otherAhead = other.Owner().Position().x - eye;
        if (behind || &other == this || otherAhead >= ahead || DistanceShown(otherAhead) <= 0) return;
        const std::optional<Rect> covering = other.MarkerOnScreen(camera);
        behind = covering && covering->Overlaps(seen);
    });
    return behind;
}

}  // namespace brawn
