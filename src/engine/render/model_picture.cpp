/*
 * Builds a small studio far from the scene, with a turntable for the model and a camera that draws
 * into a texture. `Awake` builds it, `Show` puts a model in it, and `Refresh` only raises a flag
 * that `LateUpdate` acts on. The studio is no child of the owner, so enabling, disabling and
 * destroying are passed on to it by hand.
 */
#include "engine/render/model_picture.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/deform.h"
#include "engine/scene/scenes.h"

namespace brawn {
namespace {

/// Far below every stage, where a model's colliders touch nothing.
constexpr Vec3 kStudioPosition{0, -300, 0};
/// A long lens, as for any portrait.
constexpr float kFieldOfView = 22;

/// Wide enough to hold the box however it is turned about the studio's axis.
Bounds Swept(const Bounds& box) {
    const Vec3 reach = glm::max(glm::abs(box.min - kStudioPosition), glm::abs(box.max - kStudioPosition));
    const float radius = std::max(reach.x, reach.z);
    return {{kStudioPosition.x - radius, box.min.y, kStudioPosition.z - radius},
            {kStudioPosition.x + radius, box.max.y, kStudioPosition.z + radius}};
}

}  // namespace

ModelPicture::ModelPicture(Template model, const Options& options)
    : template_(std::move(model)),
      options_(options),
      texture_(std::make_shared<RenderTexture>(
          RenderTexture{options.width, options.height, !options.live && options.turnSpeed == 0})) {}

// The studio starts inactive; `OnEnable` switches it on. `Show` comes last because framing needs
// the camera and the turntable.
void ModelPicture::Awake() {
    // Not a child of the owner, which the interface moves and scales.
    studio_ = CreateObject("Studio").SetPosition(kStudioPosition).SetActive(false);
    DontDestroyOnLoad(*studio_);
    turntable_ = studio_->AddChild("Turntable").SetLocalRotation(Euler(0, options_.yaw, 0));
    camera_ = studio_->AddChild("Camera").SetLocalRotation(Euler(options_.pitch, 180, 0)).Add<Camera>();
    camera_->fieldOfView = kFieldOfView;
    camera_->nearClip = 0.1f;
    camera_->clear = Camera::Clear::Color;
    camera_->target = texture_;
    camera_->subject = turntable_;
    Show(template_);
}

void ModelPicture::Show(Template model) {
    template_ = std::move(model);
    // Before `Awake` there is nowhere to put the model, so it is only remembered, and `Awake`
    // shows it.
    if (!turntable_) return;
    // Removed at once, so that the old model is not measured along with the new one.
    DestroyImmediate(model_);
    if (template_) model_ = turntable_->AddChild(template_);
    FrameModel();
    Refresh();
}

void ModelPicture::FrameModel() {
    Bounds box = options_.frame;
    // A given frame is relative to the studio, so it is moved there; a measured one is already in
    // the world.
    box = box.IsEmpty() ? PosedBounds(*turntable_)
                        : Bounds{box.min + kStudioPosition, box.max + kStudioPosition};
    if (!box.IsEmpty()) camera_->Frame(options_.turnSpeed == 0 ? box : Swept(box));
}

void ModelPicture::LateUpdate() {
    if (options_.turnSpeed != 0) {
        // The new turn is multiplied in front, so it goes about the studio's upright axis.
        turntable_->SetLocalRotation(Euler(0, options_.turnSpeed * Time::kTick, 0) *
                                     turntable_->LocalRotation());
    }
    // Clears the flag as it reads it, so one request, or several in a tick, leads to one new
    // framing.
    if (!std::exchange(stale_, false)) return;
    FrameModel();
    texture_->gpu.reset();
}

void ModelPicture::OnEnable() {
    if (studio_) studio_->SetActive(true);
}

void ModelPicture::OnDisable() {
    if (studio_) studio_->SetActive(false);
}

void ModelPicture::OnDestroy() {
    // The studio outlives scene changes and has no parent, so nothing else here would remove it.
    Destroy(studio_);
}

}  // namespace brawn
