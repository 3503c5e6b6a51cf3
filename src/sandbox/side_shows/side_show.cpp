/*
 * Holds the steps that side shows are built from: seizing the player and the home screen, running
 * him to a mark and cutting between cameras. `BeginShow` and `EndShow` both go through
 * `SetRunning`, and a show that calls the first must reach the second, or the player stays frozen
 * and the spot stays off.
 */
#include "sandbox/side_shows/side_show.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "framework/hub/vexa.h"
#include "framework/profile/first_launch.h"
#include "framework/world/activity_spot.h"
#include "meta/home/default_main_menu.h"

namespace brawn {

void SideShow::BeginShow() {
    Vexa::PlayRewardButtonSound();
    // Not a `PlayerHold`: a tea break that already holds him must not set him free in mid-show.
    Vexa::FreezePlayer();
    GameConstants::ArrowOn = false;
    SetRunning(true);
}

void SideShow::EndShow() {
    Vexa::ReleasePlayer();
    SetRunning(false);
}

void SideShow::SetRunning(bool running) {
    GameConstants::InactiveinSandbox = !running;
    auto& spot = *Owner().Get<ActivitySpot>();
    spot.SetShown(!running);
    spot.trigger->SetEnabled(!running);

    auto& body = *Vexa::player->Get<Rigidbody>();
    // Kinematic during the show, so that physics does not pull against the tween in `RunTo`. The
    // velocity is cleared at both ends so that no old speed carries over.
    body.isKinematic = running;
    body.velocity = Vec3{0};

    const Ref<DefaultMainMenu> home = DefaultMainMenu::instance;
    if (!home) return;
    home->kitsMenu->SetActive(!running && GameConstants::GetPref(kTutorialPlayedKey) != 0);
    home->Leaderboard->SetActive(!running);
    home->LevelBar->SetActive(!running);
    if (running) home->Infinity->SetActive(false);
}

void SideShow::RunTo(const GameObject& mark, float seconds, std::function<void()> arrived) {
    GameObject& player = *Vexa::player;
    const Vec3 way = mark.Position() - player.Position();
    // The yaw is measured from +z towards +x, hence x as the first argument: a mark straight along
    // +x gives 90 degrees.
    player.SetRotation(Euler(0, glm::degrees(std::atan2(way.x, way.z)), 0));
    player.Get<Animator>()->SetBool("ToRun", true);
    Tween::Move(player, mark.Position(), seconds).SetOwner(*this).OnComplete([&player, arrived] {
        // Cleared before `arrived`, which may put another controller on the animator.
        player.Get<Animator>()->SetBool("ToRun", false);
        arrived();
    });
}

void SideShow::CutTo(GameObject& camera, bool shown) {
    camera.SetActive(shown);
    Vexa::mainCamera->SetActive(!shown);
}

}  // namespace brawn
