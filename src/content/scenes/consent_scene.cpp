/*
 * Builds a scene with a camera and a canvas that holds just a backdrop, and leaves everything else
 * to the GoogleAppTracking component on a node of its own.
 */
#include "content/scenes/game_scenes.h"
#include "engine/render/camera.h"
#include "framework/ui_kit/kit.h"
#include "services/startup/google_app_tracking.h"

namespace brawn {
namespace {

void BuildConsent(GameObject& scene) {
    scene.AddChild("Camera").Add<Camera>();
    GameObject& wall = scene.AddChild("Wall");
    wall.Add<Canvas>();
    kit::Backdrop(wall);

    scene.AddChild("GoogleAppTracking").Add<GoogleAppTracking>();
}

}  // namespace

Template ConsentScene() {
    return {"Consent", BuildConsent};
}

}  // namespace brawn
