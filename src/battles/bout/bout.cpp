/*
 * Holds what the different bouts share: building the stage and the fighters, taking over from the
 * sandbox's camera, pausing, and leaving. `Awake` switches that camera off and `OnDisable` brings
 * it back, along with the time scale and canvas order that `Pause` changes. The public ways out
 * all pass through `End`, which switches the bout off before it starts whatever comes next.
 */
#include "battles/bout/bout.h"

#include "battles/pause/default_pause_screen.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "framework/character/props_manager.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/sorting_order.h"

namespace brawn {

GameObject& Bout::BuildStage(GameObject& parent) {
    return parent.AddChild(Vexa::GetStage()->prefab);
}

GameObject& Bout::Spawn(const CharacterInfo& character, GameObject& parent, Vec3 position, float yaw,
                        AnimatorController controller) {
    // Scale is left as the prefab has it. A prefab without an `Animator` is given one, so the
    // controller always has a place to go.
    return Instantiate(character.characterPrefab, &parent, [&](GameObject& body) {
        body.name = character.characterName;
        body.SetLocalPosition(position).SetLocalRotation(Euler(0, yaw, 0));
        body.GetOrAdd<Animator>().SetController(std::move(controller));
    });
}

GameObject& Bout::SpawnPlayer(GameObject& parent, Vec3 position, float yaw, AnimatorController controller) {
    const CharacterInfo& character = Vexa::CurrentCharacter();
    GameObject& body = Spawn(character, parent, position, yaw, std::move(controller));
    // Replaces the character's name that `Spawn` has just given the body.
    body.name = "Player";
    if (auto* props = body.Get<PropsManager>()) props->SetPlayerOneProps(character.characterID);
    return body;
}

void Bout::Awake() {
    GameConstants::InactiveinSandbox = false;
    if (Vexa::mainCamera) Vexa::mainCamera->SetActive(false);
    // Where the pause screen looks for the bout that it is to end.
    if (Vexa::gamePlay == GamePlay::SlapMode) Vexa::slapMode = Owner();
    if (Vexa::gamePlay == GamePlay::ArmWrestleMode) Vexa::ArmWrestleMode = Owner();
    if (Vexa::gamePlay == GamePlay::TwerkMode) Vexa::TwerkMode = Owner();
}

// The clean-up sits here and not in `End`, so that a bout which is switched off in some other way,
// even while paused, does not leave time stopped.
void Bout::OnDisable() {
    Destroy(pause_);
    Time::SetScale(1);
    if (Vexa::canvas) Vexa::canvas->sortingOrder = sorting::kHub;
    if (Vexa::mainCamera) Vexa::mainCamera->SetActive(true);
}

void Bout::Pause() {
    // `pause_` doubles as the flag: while a pause screen exists, a second call must not stack
    // another on top.
    if (pause_) return;
    pause_ = Instantiate(PauseScreenTemplate(), &Vexa::canvas->Owner());
    pause_->Get<VexaScreen>()->OnShow();
    Vexa::canvas->sortingOrder = sorting::kHub + 2;
    Time::SetScale(0);
}

// Switching the owner off is what makes the first call the only one that counts, since later calls
// fail the check above it. `next` is a plain function pointer and can capture nothing, so it
// cannot reach back into the bout being destroyed.
void Bout::End(void (*next)()) {
    if (!IsActiveAndEnabled()) return;
    Destroy(Owner().SetActive(false));
    next();
}

void Bout::EndInWinScreen() {
    End([] { Vexa::StartVersusModeAfterBattleScreen(); });
}

void Bout::EndInLoseScreen() {
    End([] { Vexa::StartVersusModeAfterBattleLoseScreen(); });
}

void Bout::Repeat() {
    End([] {
        Vexa::PlayPanelChangeSound();
        Vexa::EndGame();
        Vexa::FireGameEnds();
        Vexa::StartLoadingBattleScreen();
    });
}

}  // namespace brawn
