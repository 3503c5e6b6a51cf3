/*
 * Carries each slap from the swing through the hit to the next turn. Swing starts the animation
 * with the power held in GlobalValues; the clip's SlapHit event then calls Land, where Player or
 * Enemy compares that power with the other's health and chooses a fall or a stagger. WatchTurn
 * waits for the slapper to come to rest and hands over to GameController. Both sides register with
 * the controller in Start, which is how Opponent finds the other. On a bonus level the player has
 * no opponent and hits a prop, counting down the turns left.
 */
#include "battles/slap/slapper.h"

#include "battles/slap/bonus.h"
#include "battles/slap/canvas_manager.h"
#include "battles/slap/game_controller.h"
#include "battles/slap/global_values.h"
#include "battles/slap/power_bar.h"
#include "battles/slap/ringside.h"
#include "battles/slap/slap_acting.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/camera_shake.h"
#include "engine/scene/scenes.h"
#include "framework/character/expressions_manager.h"
#include "framework/vibration.h"

namespace brawn {

namespace {

using Values = GlobalValues;

constexpr float kStrongSlap = 0.85f;
constexpr float kCryingSeconds = 2;
constexpr float kWatchSeconds = 0.1f;

/// Picks one of a move's clips: a number of hundredths below `limit`, to the nearest tenth.
void PickVariant(Animator& body, std::string_view parameter, int limit) {
    // A draw of 47 becomes 4.7, then 5, then 0.5. Under the default rounding mode halves go to the
    // even number, so 45 gives 0.4.
    body.SetFloat(parameter, std::nearbyint(static_cast<float>(Random::Range(0, limit)) / 10) / 10);
}

CameraController& CameraOf(const GameController& duel) {
    return *duel.gameCam->Get<CameraController>();
}

}  // namespace

Animator& Slapper::Body() const {
    return *Owner().Get<Animator>();
}

Vec3 Slapper::HeadPosition() const {
    return Owner().Require("Head").Position();
}

void Slapper::Start() {
    Owner().Add<SlapActing>();
    if (!gamecontroller) gamecontroller = FindComponent<GameController>();
    // The interval is drawn once, so a slapper keeps the same rhythm after its first taunt.
    InvokeRepeating(&Slapper::Provoke, 2, static_cast<float>(Random::Range(4, 6)));
}

void Slapper::Provoke() {
    const Slapper* other = Opponent();
    // SlapPower is above 0 from a swing or a stagger until it is cleared, so nobody taunts in the
    // middle of a slap.
    if (!other || other->Body().GetFloat("SlapPower") > 0) return;
    gamecontroller->SetPositionsAndRotations();
    PickVariant(Body(), "ProvocationNumber", 31);
    Body().SetTrigger("Provoke");
    Body().SetBool("WaitForSlap", false);
}

void Slapper::Swing() {
    if (const Slapper* other = Opponent()) {
        // A taunt still waiting to play would get in the way of being hit, so it is dropped.
        other->Body().ResetTrigger("Provoke");
        other->Body().SetBool("WaitForSlap", true);
    }
    PickVariant(Body(), "SlapNumber", 121);
    Body().SetFloat("SlapPower", Values::PowerPercentage);
    Body().SetTrigger("StartSlap");
}

void Slapper::SlapHit() {
    CameraOf(*gamecontroller).fieldOfView = CameraController::kHitFieldOfView;
    // Lets only the first SlapHit of a slap do damage. The flag must be cleared before the next
    // slap, by AwaitRest or OneTrue, or that one will not land.
    if (std::exchange(Onetime, true)) return;
    Land();
    if (Values::Vibrate == 0) Vibration::Vibrate();
    gamecontroller->sounds->Slap();
    // Half power shakes by 0.15; anything above full power stays at 0.3.
    CameraShake::Shake(0.3f * std::min(Values::PowerPercentage, 1.0f));
}

void Slapper::RotateBackCam() {
    CameraOf(*gamecontroller).fieldOfView = CameraController::kWideFieldOfView;
}

void Slapper::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "SlapHit") SlapHit();
    if (event.name == "RotateBackCam") RotateBackCam();
}

bool Slapper::JudgeSlap(int leastApplause) {
    Body().ResetTrigger("StartSlap");
    // Exactly 0.85 still counts as strong.
    if (Values::PowerPercentage < kStrongSlap) {
        PickVariant(Body(), "SadAfterSlapNumber", 91);
        return false;
    }
    PickVariant(Body(), "HappyAfterSlapNumber", 51);
    Audience::Applaud(leastApplause);
    return true;
}

void Slapper::Celebrate() {
    PickVariant(Body(), "VictoryNumber", 21);
    Body().SetBool("IsOpponentDead", true);
}

void Slapper::Wince() {
    if (const auto* faces = Owner().Get<ExpressionsManager>()) {
        faces->cryExp->SetActive(true);
        Invoke([faces] { faces->cryExp->SetActive(false); }, kCryingSeconds);
    }
    PickVariant(Body(), "GetSlappedNumber", 41);
    Body().ResetTrigger("Provoke");
}

void Slapper::Stagger() {
    Body().SetBool("StartGettingSlapped", true);
    Body().SetFloat("SlapPower", Values::PowerPercentage);
}

void Slapper::Fall() {
    // A second fall before Recover would restart the flight, so it is ignored.
    if (std::exchange(diedAnimationPlayed, true)) return;
    Body().Play("Flying");
    // The side comes from where the victim stands: x of -2 gives -1, while 0 counts as right.
    CameraOf(*gamecontroller).knockOutSide = Owner().Position().x < 0 ? -1 : 1;
}

void Slapper::Recover() {
    diedAnimationPlayed = false;
    CameraOf(*gamecontroller).knockOutSide = 0;
    Body().Rebind();
}

void Slapper::ClearNumbers() {
    for (const char* parameter :
         {"SlapNumber", "SlapPower", "GetSlappedNumber", "HappyAfterSlapNumber", "SadAfterSlapNumber"}) {
        Body().SetFloat(parameter, 0);
    }
}

void Slapper::WatchTurn() {
    // Ends an earlier watch first, so that two of them cannot hand over the turn twice.
    watch_.Stop();
    watch_ = StartCoroutine(AwaitRest());
}

Routine Slapper::AwaitRest() {
    do {
        // Waits before the first look, since the animator may not have left its resting state yet.
        co_await Seconds(kWatchSeconds);
    } while (!Body().IsInState("WaitingForGetSlap"));
    // Comes before AfterSlap, so that a slap started from there could land.
    Onetime = false;
    gamecontroller->AfterSlap();
}

void Player::Start() {
    // The base goes first because it finds the controller that the next line needs.
    Slapper::Start();
    gamecontroller->player = *this;
}

Slapper* Player::Opponent() const {
    return Values::isBonus || !gamecontroller ? nullptr : gamecontroller->enemy.Get();
}

void Player::Land() {
    if (Opponent()) {
        HitOpponent();
    } else {
        HitProp();
    }
    // Takes the flag and clears it in one step, so the doubled power lasts for a single hit, on an
    // opponent or a prop.
    if (std::exchange(Values::isSuperSlap, false)) {
        Values::MaxPower = Values::StoredMaxPower();
        gamecontroller->powerBar->ShowMaxPower();
    }
}

void Player::Win() {
    Celebrate();
    gamecontroller->powerBar->Owner().SetActive(false);
    gamecontroller->sounds->Win();
    Audience::EndBout(true);
}

void Player::HitOpponent() {
    Slapper& victim = *Opponent();
    CanvasManager& hud = *gamecontroller->canvasmanager;
    victim.Wince();
    // Power equal to the health is enough for a knock-out: 40 fells 40.
    if (Values::Power >= Values::EnemyHealth) {
        victim.Fall();
        Win();
    } else if (Values::OneSlap) {
        // The extra slap has failed, so no turn is handed over; the wait of 3 seconds leaves room
        // for the ending to play.
        gamecontroller->sounds->Lose();
        Audience::EndBout(false);
        victim.Celebrate();
        hud.Invoke(&CanvasManager::FailNoThanks, 3);
    } else {
        victim.Stagger();
        if (JudgeSlap(1)) gamecontroller->sounds->Cheer();
        WatchTurn();
    }
    // Left until last so that the comparison above sees the health as it was before this call.
    hud.ReduceEnemyHealth();
}

void Player::HitProp() {
    CanvasManager& hud = *gamecontroller->canvasmanager;
    // Counted down first, so the test below asks about slaps after this one: with 1 left, it
    // becomes 0 and an unbroken prop means defeat.
    --Values::TurnLeft;
    const bool broken = Values::Power >= Values::EnemyHealth;
    if (broken) {
        Win();
    } else if (JudgeSlap(1)) {
        gamecontroller->sounds->Cheer();
    }
    hud.ReduceEnemyHealth();
    hud.SlapsLeft();
    if (Bonus* prop = FindComponent<Bonus>()) prop->Slap();
    if (broken) return;
    if (Values::TurnLeft > 0) {
        gamecontroller->powerBar->Restart();
        // No opponent takes a turn here, so this timer does what WatchTurn does in a duel. The
        // needle already swings while the tap button is still to come.
        Invoke(&Player::OneTrue, 1.5f);
    } else {
        gamecontroller->sounds->Lose();
        Audience::EndBout(false);
        hud.Lose();
    }
}

void Player::OneTrue() {
    Onetime = false;
    ClearNumbers();
    gamecontroller->SetPositionsAndRotations();
    gamecontroller->ShowTapButton();
}

void Enemy::Start() {
    Slapper::Start();
    gamecontroller->enemy = *this;
}

Slapper* Enemy::Opponent() const {
    return gamecontroller ? gamecontroller->player.Get() : nullptr;
}

void Enemy::Slap() {
    // The bounds grow with the level: 20 and 42 at level 1, 47 and 105 at level 10.
    Values::SetPower(Random::Range(Values::Level * 3 + 17, Values::Level * 7 + 35));
    Swing();
}

void Enemy::Land() {
    Slapper& victim = *Opponent();
    victim.Wince();
    if (Values::Power >= Values::PlayerHealth) {
        victim.Fall();
        Celebrate();
        gamecontroller->sounds->Lose();
        Audience::EndBout(false);
    } else {
        victim.Stagger();
        JudgeSlap(0);
    }
    // Runs after a knock-out too, unlike the player's, so AfterSlap follows either way.
    WatchTurn();
    gamecontroller->canvasmanager->ReducePlayerHealth();
}

}  // namespace brawn
