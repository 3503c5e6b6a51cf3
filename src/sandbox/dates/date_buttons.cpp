/*
 * Turns the three bedroom buttons into scenes. The wave plays at once, while the dance and the
 * kiss ask for a video first and continue from the reward callbacks. Each of them ends in Play,
 * which starts the scene on the room.
 */
#include "sandbox/dates/date_buttons.h"

#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "sandbox/dates/bed_room_module.h"
#include "services/rewards/plugin_callback_manager.h"

namespace brawn {

void PluginCallbackManager::DanceReward() {
    PayOnce(&DateButtons::DanceNow, "RA_DanceButton");
}

void PluginCallbackManager::KissReward() {
    PayOnce(&DateButtons::KissAdWatched, "RA_KissButton");
}

void DateButtons::Wave() {
    Vexa::PlayPopButtonSound();
    Play(&BedRoomModule::WaveAnimationPLAY);
}

void DateButtons::AdForDance() {
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::DanceReward, this);
}

void DateButtons::AdForKiss() {
    PluginCallbackManager::ShowAdFor(PluginCallbackManager::KissReward, this);
}

void DateButtons::DanceNow() {
    Vexa::PlayRewardButtonSound();
    Play(&BedRoomModule::DanceAnimationPLAY);
}

void DateButtons::KissAdWatched() {
    Vexa::PlayRewardButtonSound();
    Play(&BedRoomModule::KissAnimationPLAY);
}

void DateButtons::Play(void (BedRoomModule::*scene)()) {
    if (BedRoomModule::instance) std::invoke(scene, *BedRoomModule::instance);
    // Hidden with or without a room, so these buttons offer no second scene while one is playing.
    Owner().SetActive(false);
}

void GirlSetter::Start() {
    // The list goes by girl number; a number outside it leaves all of them hidden.
    for (int i = 0; i < std::ssize(Girls); ++i) Girls[i]->SetActive(i == GameConstants::GirlNumber);
}

}  // namespace brawn
