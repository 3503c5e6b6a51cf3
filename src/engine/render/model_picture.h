#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace brawn {

class Camera;

/// A picture of a real model on a clear background, for a card or a preview: hand `Texture()` to an image.
/// The model stands in a studio of its own that no other camera sees, for as long as this component is
/// enabled.
class ModelPicture : public Component {
public:
    struct Options {
        int width = 256;
        int height = 256;
        /// Of the model; 0 faces the camera.
        float yaw = 20;
        /// How far the camera looks down.
        float pitch = 8;
        /// Degrees a second. A turning model is drawn on every frame.
        float turnSpeed = 0;
        /// Drawn on every frame even if it does not turn, for a model that is animated.
        bool live = false;
        /// What fills the picture, in the space of the model's parent. Left empty, the whole model.
        Bounds frame;
    };

    ModelPicture(Template model, const Options& options);

    const std::shared_ptr<RenderTexture>& Texture() const { return texture_; }
    /// The instance in the studio; null before `Awake`. Call `Refresh` after changing it.
    GameObject* Subject() const { return model_.Get(); }
    /// Replaces the model.
    void Show(Template model);
    /// Frames and draws it again, once this tick's animation has posed it.
    void Refresh() { stale_ = true; }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FrameModel();

    Template template_;
    Options options_;
    std::shared_ptr<RenderTexture> texture_;
    Ref<GameObject> studio_;
    Ref<GameObject> turntable_;
    Ref<GameObject> model_;
    Ref<Camera> camera_;
    bool stale_ = true;
};

}  // namespace brawn
