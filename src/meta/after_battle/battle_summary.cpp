/*
 * Carries the steps that a win and a loss share once a fight is over. Present makes sure a camera
 * is drawing, logs the level's outcome, starts the sounds and passes the result to the leaderboard
 * manager. CloseUpOn hangs a camera on one fighter and hides the other, so it needs both fighters
 * still to be held by Vexa.
 */
#include "meta/after_battle/battle_summary.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/hit_boxes_script.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "meta/league/leaderboard_manager.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

constexpr float kAlertAnchor = 0.75f;
constexpr Vec3 kCloseUpOffset{0, 0.3f, 0.35f};

}  // namespace

void BattleSummary::Present(bool won) {
    // A bout may have taken its own camera with it.
    if (!Camera::Current() && Vexa::mainCamera)
        Vexa::mainCamera->SetActive(true).Get<Camera>()->SetEnabled(true);
    GameAnalyticsManager::LevelStats(GameConstants::currentLevel,
                                     won ? LevelStates::Ended_Success : LevelStates::Ended_Failed);
    sounds.Play();
    manager->isLoseScreen = !won;
    GameAnalyticsManager::SummaryMenuConversion("SummaryShow");
}

void BattleSummary::CloseUpOn(int playerNumber) const {
    const Ref<ControlsScript> subject = Vexa::GetControlsScript(playerNumber);
    const Ref<ControlsScript> other = Vexa::GetControlsScript(playerNumber == 1 ? 2 : 1);
    // Both fighters and the chest are looked up before anything changes, so if one is missing the
    // scene stays as it was.
    if (!subject || !other) return;
    GameObject* chest = HitBoxesScript::On(*subject->character).GetTransform(BodyPart::upperTorso);
    if (!chest) return;
    chest->AddChild(cameraObj, kCloseUpOffset);
    other->Owner().SetActive(false);
}

void BattleSummary::RepositionAlert(RectTransform& alert) {
    alert.anchorMin.x = alert.anchorMax.x = kAlertAnchor;
}

}  // namespace brawn
