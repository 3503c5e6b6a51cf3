#include "engine/core/time.h"
#include "engine/render/build_model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/world/activity_spot.h"
#include "sandbox/guide/arrow_controller.h"

namespace brawn {
namespace {

/// On the ground the player's back would cover it whenever it points ahead, so it flies over his head.
constexpr float kFlyingHeight = 8.5f;
/// With its whole lead it would drift on to his head or under the side buttons: it keeps only this much.
constexpr Vec3 kLeadKept{0.2f, 1, 0.45f};
/// The camera is hardly higher, and would see it edge on.
constexpr float kTiltToCamera = 52;
constexpr float kHopLength = 0.7f;
/// Over his head it would cover the marker of a target straight ahead, which the camera sees just beyond it:
/// the further ahead it points, the further it stands aside, to his right and clear of the side buttons.
constexpr Vec3 kAsideWhenAhead{0, 0, -2.2f};
constexpr float kHopsPerSecond = 1.7f;
/// Pixels kept between it and the caption of the station that it points at, and the most that it dips for it:
/// down beside his knees, as the name of a station a few steps off stands that low on the screen. Any nearer,
/// and the name has faded.
constexpr float kCaptionRoom = 4;
constexpr float kMostDip = 6.5f;
constexpr std::int64_t kDipRefreshTicks = 6;

/// The box round it on the screen; empty if any of it is behind the camera.
Rect SeenBounds(const GameObject& object, const Camera& camera) {
    Rect seen{Vec2{INFINITY}, Vec2{-INFINITY}};
    const auto add = [&](const GameObject& part, auto& self) -> bool {
        if (const auto* renderer = part.Get<MeshRenderer>(); renderer && renderer->mesh) {
            const Bounds box = renderer->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point = camera.WorldToScreen({corner & 1 ? box.max.x : box.min.x,
                                                         corner & 2 ? box.max.y : box.min.y,
                                                         corner & 4 ? box.max.z : box.min.z});
                if (point.z <= 0) return false;
                seen = seen.Union({Vec2{point}, Vec2{point}});
            }
        }
        for (int i = 0; i < part.ChildCount(); ++i) {
            if (!self(part.Child(i), self)) return false;
        }
        return true;
    };
    return add(object, add) ? seen : Rect{};
}

/// The highest that any of its points stands on the screen within `span`, or nothing if none is.
std::optional<float> HighestWithin(const GameObject& object, const Camera& camera, float left, float right) {
    std::optional<float> highest;
    if (const auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->mesh) {
        const Mat4& toWorld = object.WorldMatrix();
        for (const Vec3& position : renderer->mesh->positions) {
            const Vec3 seen = camera.WorldToScreen(toWorld * Vec4{position, 1});
            if (seen.z > 0 && seen.x >= left && seen.x <= right)
                highest = std::max(highest.value_or(seen.y), seen.y);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const std::optional<float> child = HighestWithin(object.Child(i), camera, left, right))
            highest = std::max(highest.value_or(*child), *child);
    }
    return highest;
}

/// Shows its parent's place and heading where the follow camera can read them, hopping the way it points.
class FlyOverPlayer final : public Component {
public:
    void LateUpdate() override {
        const GameObject& arrow = *Owner().Parent();
        const auto* guide = arrow.GetInParent<ArrowController>();
        const Vec3 lead = arrow.Forward() * (guide ? guide->frontOffset : 0);
        phase_ = std::fmod(phase_ + kHopsPerSecond * Time::DeltaTime(), 1.0f);
        const float hop = std::sin(kPi * phase_);

        const Quat tilt = Euler(0, 0, kTiltToCamera);
        const Quat heading = tilt * arrow.Rotation();
        const float ahead = std::max(arrow.Forward().x, 0.0f);
        const Vec3 perch =
            arrow.Position() - lead * (1.0f - kLeadKept) + kUp * kFlyingHeight + kAsideWhenAhead * ahead;
        const auto pose = [&](float at) {
            Owner().SetPosition(perch + heading * kForward * (kHopLength * (at - 0.5f))).SetRotation(heading);
            Owner().SetLocalScale({1.06f - 0.1f * at, 1, 0.9f + 0.14f * at});
        };
        // The dip is worked out for both ends of the hop, so that it holds still while the arrow hops, and
        // only every few ticks: the names move no faster than the camera.
        if (Time::Frame() % kDipRefreshTicks == 0 || !dip_) {
            dip_ = 0;
            for (const float end : {0.0f, 1.0f}) {
                pose(end);
                dip_ = std::max(*dip_, DipUnderCaptions());
            }
        }
        pose(hop);
        Owner().SetPosition(Owner().Position() - kUp * *dip_);
    }

private:
    // Where a station stands straight ahead, its tip would reach up into that station's name: it dips
    // below every name that it would cover. How far, in world units.
    float DipUnderCaptions() {
        const Camera* camera = Camera::Main();
        if (!camera) return 0;
        const Vec3 start = Owner().Position();
        const Rect bounds = SeenBounds(Owner(), *camera);
        if (bounds.IsEmpty()) return 0;
        float dip = 0;
        ActivitySpot::Active().ForEach([&](ActivitySpot& spot) {
            if (spot.Marker->Get<CanvasGroup>()->alpha <= 0) return;
            const std::optional<Rect> caption = spot.CaptionOnScreen(*camera);
            const float floor = caption ? caption->min.y - kCaptionRoom : 0;
            // It only ever goes down, so a name that it is wholly below now it can never reach.
            if (!caption || bounds.max.y <= floor || !bounds.Overlaps(*caption)) return;
            // Lowering it lowers it on the screen by a little less than its length there, so a second try
            // closes the gap that the first leaves.
            for (int attempt = 0; attempt < 2; ++attempt) {
                const auto highest = HighestWithin(Owner(), *camera, caption->min.x, caption->max.x);
                if (!highest || *highest <= floor) return;
                const float pixelsPerUnit = camera->WorldToScreen(Owner().Position()).y -
                                            camera->WorldToScreen(Owner().Position() - kUp).y;
                if (pixelsPerUnit <= 0) return;
                dip = std::min(start.y - Owner().Position().y + (*highest - floor) / pixelsPerUnit, kMostDip);
                Owner().SetPosition(start - kUp * dip);
            }
        });
        Owner().SetPosition(start);
        return dip;
    }

    float phase_ = 0;
    std::optional<float> dip_;
};

void BuildArrow(GameObject& root) {
    GameObject& model = root.AddChild("Model");
    BuildModel(model, "models/guide_arrow.glb", "GuideArrow");
    // It dips under the names by itself, and they need not give way to it.
    model.Visit([](GameObject& part) {
        if (auto* renderer = part.Get<MeshRenderer>()) renderer->hidesFloaters = false;
    });
    model.Add<FlyOverPlayer>();
}

void BuildGuide(GameObject& root) {
    const Template arrow{"GuideArrow", BuildArrow};
    root.Add<ArrowSetter>();
    root.AddChild("Arrow").Add<ArrowController>().arrowTemplate = arrow;
    root.AddChild("ArrowPool").Add<ArrowPool>().arrowTemplate = arrow;
}

}  // namespace

Template GuideTemplate() {
    return {"Guide", BuildGuide};
}

}  // namespace brawn
