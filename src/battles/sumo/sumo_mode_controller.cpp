/*
 * Runs a tug between two wrestlers under one parent, whose place between two boundaries is
 * mainLerpFactor, from 0 to 1. StartButton starts the animations and, half a second later, the
 * play. Each tick then turns the opponent's force and the player's taps into a push, moves the
 * factor by it, and calls End near either boundary. The push, bridgeLerp, carries over from tick
 * to tick and fades a little in each.
 */
#include "battles/sumo/sumo_mode_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/gym/gym_modes.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

/// The bout ends this near an end of the ring, and the gauge leans as much towards whoever leads.
constexpr float kEdge = 0.05f;
constexpr float kGripSeconds = 0.5f;
constexpr float kFallDelay = 0.5f;
constexpr Vec3 kChestHeight{0, 4, 0};

}  // namespace

void SumoModeController::Start() {
    if (Vexa::gymModes) Vexa::gymModes->Owner().SetActive(false);
    Vexa::HideScreen(Vexa::currentScreen);
    // Half the sum of two positions is their midpoint: x values of 2 and 6 add up to 8 and give 4,
    // and 4 / 8 starts the factor at 0.5. The two x values must not add up to zero.
    const Vec3 totalRingDistance = boundaries[0]->LocalPosition() + boundaries[1]->LocalPosition();
    fightersParent->SetLocalPosition(totalRingDistance / 2.0f);
    mainLerpFactor = fightersParent->LocalPosition().x / totalRingDistance.x;
}

void SumoModeController::StartButton() {
    tapPanel->SetActive(true);
    for (const Ref<Animator>& wrestler : {playerController, OpponentController}) {
        wrestler->speed = 1;
        wrestler->SetTrigger("SumoUp");
    }
    startPanel->SetActive(false);
    Invoke([this] { hasGameStarted = true; }, kGripSeconds);
}

void SumoModeController::FixedUpdate() {
    mainCam->LookAt(fightersParent->Position() + kChestHeight);
    if (!hasGameStarted) return;
    fightersParent->SetLocalPosition(
        glm::mix(boundaries[0]->LocalPosition(), boundaries[1]->LocalPosition(), Clamp01(mainLerpFactor)));
    bridgeLerp -= oppForce;
    // Several taps between two ticks count as one push.
    if (std::exchange(tapped_, false)) {
        bridgeLerp += playerForce;
        tapAnim->Play("SumoTap");
    }
    const float step = 1.0f / Time::kTicksPerSecond;
    mainLerpFactor += bridgeLerp * step;
    bridgeLerp -= bridgeLerp * step;

    // Full drive runs the player's animation at maxSpeed and the opponent's at minSpeed, and no
    // drive does the reverse. The check keeps a playerForce of zero out of the division.
    const float drive = playerForce == 0 ? 0 : Clamp01(bridgeLerp / playerForce);
    playerController->speed = std::lerp(minSpeed, maxSpeed, drive);
    OpponentController->speed = std::lerp(maxSpeed, minSpeed, drive);
    // At 0.95 the fill reaches 1 and at 0.05 it reaches 0, so the bar is full or empty just as the
    // bout ends.
    tapBar->SetFillAmount(mainLerpFactor + (mainLerpFactor > 0.5f ? kEdge : -kEdge));
    if (mainLerpFactor >= 1 - kEdge || mainLerpFactor <= kEdge) End(mainLerpFactor > 0.5f);
}

void SumoModeController::End(bool won) {
    // Makes FixedUpdate return early from now on, so the bout cannot end twice.
    hasGameStarted = false;
    playerController->speed = OpponentController->speed = 1;
    (won ? playerController : OpponentController)->SetTrigger("Win");
    const Ref<Animator> loser = won ? OpponentController : playerController;
    Invoke([loser] { loser->SetTrigger("Lose"); }, kFallDelay);
    if (won) Vexa::PlayCheer();
    tapPanel->SetActive(false);
    verdict->text = won ? "You win!" : "Pushed out!";
    endPanel->SetActive(true);
}

void SumoModeController::BackToSandbox() {
    Destroy(Owner().SetActive(false));
    Vexa::ReturnToSandbox();
}

}  // namespace brawn
