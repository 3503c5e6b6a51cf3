#include "engine/core/time.h"
#include "engine/render/build_model.h"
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
        Owner().SetPosition(perch + heading * kForward * (kHopLength * (hop - 0.5f))).SetRotation(heading);
        Owner().SetLocalScale({1.06f - 0.1f * hop, 1, 0.9f + 0.14f * hop});
    }

private:
    float phase_ = 0;
};

void BuildArrow(GameObject& root) {
    GameObject& model = root.AddChild("Model");
    BuildModel(model, "models/guide_arrow.glb", "GuideArrow");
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
