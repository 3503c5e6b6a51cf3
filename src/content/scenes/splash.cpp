/*
 * Builds a splash screen with its own camera and canvas, on which a logo pops in above a progress
 * bar. The bar measures time and not work: SplashProgress empties it on waking and then fills it
 * at a steady rate.
 */
#include "content/scenes/splash.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

using namespace kit;

class SplashProgress final : public Component {
public:
    SplashProgress(Ref<Image> fill, float seconds) : fill_(fill), seconds_(seconds) {}

    void Awake() override { fill_->SetFillAmount(0); }
    // Adds the frame's share of the whole: 1/60 s out of 4 seconds is about 0.004. `seconds_` must
    // not be zero.
    void Update() override { fill_->SetFillAmount(fill_->FillAmount() + Time::DeltaTime() / seconds_); }

private:
    Ref<Image> fill_;
    float seconds_;
};

}  // namespace

Template Splash(float seconds) {
    return {"Splash", [seconds](GameObject& root) {
                root.AddChild("Camera").Add<Camera>();
                root.Add<Canvas>();
                Backdrop(root);
                Picture(root, Center(0, 250, 1000, 750), ShapeSprite("logo")).Owner().Add<PopIn>();
                const MeterParts bar = Bar(SafeArea(root), Bottom(0, 150, 640), palette::kCoin, "dumbbell");
                root.Add<SplashProgress>(bar.fill, seconds);
            }};
}

}  // namespace brawn
