/*
 * Copies a stage's six framing values onto the shared camera script at every update, so a value
 * written there by other code lasts only until the next one.
 */
#include "battles/versus/setting_camera_values.h"

#include "framework/fight/camera_script.h"
#include "framework/hub/vexa.h"

namespace brawn {

void SettingCameraValues::Update() {
    CameraScript* camera = Vexa::cameraScript.Get();
    if (!camera) return;
    camera->playerOneDolly = playerOneDolly;
    camera->playerTwoDolly = playerTwoDolly;
    camera->playerOneOffset = playerOneOffset;
    camera->playerTwoOffset = playerTwoOffset;
    camera->mountOffset = mountOffset;
    camera->mountDolly = mountDolly;
}

}  // namespace brawn
