/*
 * Builds and takes down the walkable sandbox: a stage, the chosen character on it and the camera
 * that follows them. StartGymMode clears whatever stands, puts the hub in its main menu state and
 * spawns anew, while TearDownForBattle ends the game and clears the sandbox for a fight. They
 * share the hub's stage, player and gymModes references, which removal sets to null.
 */
#include "engine/render/camera.h"
#include "framework/character/props_manager.h"
#include "framework/config/global_info.h"
#include "framework/gym/gym_modes.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/world/camera_follow_player.h"
#include "framework/world/character_sandbox_movement.h"
#include "framework/world/sandbox_origin.h"
#include "framework/world/touch_controls.h"

namespace brawn {
namespace {

// Switched off at once, so that its triggers and its camera cannot meet the world that replaces it.
void Remove(Ref<GameObject>& object) {
    // The reference is emptied before the object is switched off, so whatever reacts to that
    // already finds null, and a second removal does nothing.
    if (const Ref<GameObject> removed = std::exchange(object, nullptr)) Destroy(removed->SetActive(false));
}

GameObject& SpawnPlayer(const CharacterInfo& character) {
    return Instantiate(character.characterPrefab, nullptr, [&](GameObject& body) {
        body.SetPosition(kPlayerStart).SetRotation(Euler(0, -90, 0));
        if (auto* props = body.Get<PropsManager>()) props->SetPlayerOneProps(character.characterID);
        CharacterSandboxMovement::AddTo(body);
    });
}

void Follow(GameObject& camera, GameObject& target) {
    camera.SetActive(true).Get<Camera>()->fieldOfView = CameraFollowPlayer::kFieldOfView;
    // A battle takes this component off the camera, whereas a plain restart of the sandbox leaves
    // it on.
    auto& follower = camera.GetOrAdd<CameraFollowPlayer>();
    follower.target = target;
    follower.SetEnabled(true);
    follower.LateUpdate();
}

CharacterSandboxMovement* Movement() {
    return Vexa::player ? Vexa::player->Get<CharacterSandboxMovement>() : nullptr;
}

}  // namespace

void Vexa::StartGymMode() {
    DestroySandbox();
    SetMainMenuGamePlay();

    // Read once, so that the gym and its origin always belong to the same place.
    const bool beach = GameConstants::isBeach;
    const StageOptions& options = config.gyms.at(beach ? GlobalInfo::kBeachGym : GlobalInfo::kSandboxGym);
    SetStage(options);
    stage = Instantiate(options.prefab, nullptr,
                        [beach](GameObject& root) { root.SetPosition(beach ? kBeachOrigin : kTownOrigin); });

    GameConstants::UnlockItem(GameConstants::OwnershipKey(GetCharacterID(0)), true);
    SetPlayer1(CurrentCharacter());
    player = SpawnPlayer(CurrentCharacter());
    if (mainCamera) Follow(*mainCamera, *player);
}

void Vexa::SetMainMenuGamePlay() {
    gamePlay = GamePlay::MainMenu;
    TouchControls::instance->TogglePauseBtn();
    FireGameEnds();
    StartLoadingBattleScreen();
    TouchControls::instance->Owner().SetActive(true);
}

void Vexa::DestroySandbox() {
    // The gym modes are held by their component, but it is the object owning it that has to go.
    Ref<GameObject> mode = gymModes ? &std::exchange(gymModes, nullptr)->Owner() : nullptr;
    for (Ref<GameObject>* part : {&stage, &player, &mode}) Remove(*part);
}

void Vexa::ReturnToSandbox() {
    // StartGymMode clears the sandbox too, and by then finds only null references.
    DestroySandbox();
    FireGameEnds();
    EndGame();
    GameConstants::FirstGameOn = true;
    StartGymMode();
}

void Vexa::TearDownForBattle(GamePlay battle) {
    gamePlay = battle;
    TouchControls::instance->TogglePauseBtn();
    EndGame();
    FireGameEnds();
    PlayFightButtonSound();
    // The follower has the player as its target, so it goes at once, before the player is
    // destroyed below.
    if (mainCamera) DestroyImmediate(mainCamera->Get<CameraFollowPlayer>());
    DestroySandbox();
    if (headerMenu) headerMenu->HideIncomeMessage();
}

void Vexa::FreezePlayer() {
    if (auto* movement = Movement()) movement->Deactivate();
}

void Vexa::ReleasePlayer() {
    if (auto* movement = Movement()) movement->Reactive();
}

}  // namespace brawn
