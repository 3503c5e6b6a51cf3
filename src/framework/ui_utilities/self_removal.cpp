/*
 * Components that take objects off the screen: through the hub at a set time, by destroying the
 * parent, or by switching off after a wait.
 */
#include "framework/ui_utilities/self_removal.h"

#include "engine/scene/game_object.h"
#include "framework/hub/vexa.h"

namespace brawn {

void DestroyScript::Start() {
    Vexa::DestroyGameObject(Owner(), destroyTime);
}

void DestroyMessage::CallDestroy() {
    if (GameObject* parent = Owner().Parent()) Destroy(*parent);
}

void TurnOff::Start() {
    Invoke(&TurnOff::offCanvas, kSeconds);
}

void TurnOff::offCanvas() {
    Owner().SetActive(false);
}

}  // namespace brawn
