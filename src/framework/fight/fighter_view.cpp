/*
 * Shows one fighter as the simulation has it, frame by frame: flash, place and turn, pose, face,
 * and lastly what happens at the floor. The simulation's state is only read. What was shown last
 * is remembered here, so that sounds, dust, fades and faces react to a change and are not repeated
 * in each frame. A blow merely sets a counter, which later updates run down as a fading flash and
 * a sideways shudder.
 */
#include "framework/fight/fighter_view.h"

#include "engine/animation/animator.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "framework/character/expressions_manager.h"
#include "framework/config/global_info.h"
#include "framework/effects/effects.h"
#include "framework/fight/camera_script.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/hit_boxes_script.h"
#include "framework/fight/running_fight.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

constexpr float kFacingCamera = 180;
/// Degrees away from the opponent, so that faces are seen. A finisher needs the two exactly in line.
constexpr float kTurnToCamera = 13;
// The share of the remaining turn that one update covers.
constexpr float kTurnRate = 0.2f;

constexpr float kBlowFade = 0.04f;
constexpr float kCalmFade = 0.14f;
/// A reaction starts this many frames in, so that the pose held during the hit-stop is already a recoil.
constexpr float kRecoilLead = 2;

constexpr int kFlinchTicks = 6;
constexpr float kFlash = 0.75f;
constexpr float kShudder = 0.22f;
/// A head below this is on the floor.
constexpr float kFlooredHeight = 1.7f;
constexpr float kFallShake = 0.4f;

// A reaction counts only while no move is running and no finisher has hold of the fighter, since
// either of those decides the pose instead.
bool IsReeling(const FighterState& state) {
    using enum BasicMoveReference;
    return state.currentMove == FighterState::kNoMove && state.victimOf == FighterState::kNoMove &&
           (state.basicMove == getHitHigh || state.basicMove == getHitLow ||
            state.basicMove == getHitKnockBack || state.basicMove == fallDown);
}

float YawOf(const FighterState& state, float turn) {
    // With a turn of 13, a facing of 1 gives 103 degrees and -1 gives 257; with 0 they are 90 and
    // 270. Going from one to the other passes through 180, so a fighter who changes sides turns
    // its front to the camera, not its back.
    return kFacingCamera - static_cast<float>(state.facing) * (90 - turn);
}

// Only a change is passed on, because the HUD and the gym switch the same faces.
void Switch(const Ref<GameObject>& face, bool& shown, bool wanted) {
    // The wish is remembered even if the body lacks that face.
    if (std::exchange(shown, wanted) != wanted && face) face->SetActive(wanted);
}

}  // namespace

void FighterView::Awake() {
    fighter_ = Owner().Get<ControlsScript>();
    animator_ = fighter_->character->GetOrAdd<Animator>();
    // A bag brings its own animator, with the states that it has a use for.
    if (!fighter_->myInfo.isPunchingBag) animator_->SetController(Vexa::config.moveSet.controller);
    // The body's own shadow would leave the floor with it.
    ground_ = Owner().AddChild("Ground").SetLocalScale(fighter_->character->LocalScale());
    if (auto* own = fighter_->character->Get<BlobShadow>()) {
        ground_->Add<BlobShadow>(own->radius).caster = own->caster;
        own->SetEnabled(false);
    }
    // Starts at the final angle, so the body doesn't swing round from 0, and the update that
    // follows places it at once.
    yaw_ = YawOf(RunningFight::Current().state.Player(fighter_->playerNum), kTurnToCamera);
    Update();
}

void FighterView::Update() {
    const RunningFight& fight = RunningFight::Current();
    const FighterState& state = fight.state.Player(fighter_->playerNum);
    // Six ticks set by a blow give 5/5 of the flash first and 0 last, so the final tick leaves the
    // materials clean.
    if (flinchTicks_ > 0) SetFlash(kFlash * static_cast<float>(--flinchTicks_) / (kFlinchTicks - 1));
    Place(state, fight.matchWinner == fighter_->playerNum);
    // The fraction is progress towards the next step and smooths the pose between steps. It is
    // dropped during a hit-stop, or the frozen body would creep.
    Pose(state, fight.state.hitPause > 0 ? 0 : static_cast<float>(fight.stepFraction));
    if (Vexa::gamePlay != GamePlay::MainMenu) MakeFace(state);
    if (!state.isFixed) FollowGround(state);
}

void FighterView::Flinch() {
    // A second blow during a flinch starts it again at full strength.
    flinchTicks_ = kFlinchTicks;
}

void FighterView::Place(const FighterState& state, bool celebrating) {
    const MoveInfo* move = fighter_->currentMove();
    // True for the one who performs a finisher as well as for its victim, because both have to
    // stand in line.
    const bool inLine = state.victimOf != FighterState::kNoMove || (move && !move->victimState.empty());
    yaw_ = Lerp(yaw_, celebrating ? kFacingCamera : YawOf(state, inLine ? 0 : kTurnToCamera), kTurnRate);

    // Odd ticks push right and even ones left, with less force each time: 5 gives about 0.18, 4
    // about -0.15, and 0 leaves the body in place.
    const float shudder =
        kShudder * static_cast<float>(flinchTicks_ % 2 ? flinchTicks_ : -flinchTicks_) / kFlinchTicks;
    Owner().SetLocalPosition({static_cast<float>(state.x) + shudder, static_cast<float>(state.y), 0});
    Owner().SetLocalRotation(Euler(0, yaw_, 0));
    // Cancels the fighter's height, so the shadow stays on the floor during a jump. It also
    // vanishes with the body.
    ground_->SetLocalPosition({0, -static_cast<float>(state.y), 0})
        .SetActive(fighter_->character->IsActive());
}

void FighterView::Pose(const FighterState& state, float stepFraction) {
    if (!animator_->Controller()) return;
    const std::string_view wanted = AnimationState(state, Vexa::config.moveSet);
    // The count tells a new action from a continuing one even when the same animation is wanted
    // twice in a row. It has to be noted before the early return below.
    const bool begun = std::exchange(shownAction_, state.actionCount) != state.actionCount;
    if (state.isFixed) {
        // It swings on by itself, long after the simulation has it idle again.
        if (begun && IsReeling(state)) animator_->CrossFade(wanted, kBlowFade);
        return;
    }
    // The second test catches a wanted state that changed without a new action.
    if (begun || !animator_->IsInState(wanted)) {
        const bool striking = state.currentMove != FighterState::kNoMove;
        animator_->CrossFade(wanted, IsReeling(state) || striking ? kBlowFade : kCalmFade);
    }
    const float frame = static_cast<float>(state.frame) + stepFraction;
    // The clip is held at the simulation's time, not left to play, so hit-stop, slow motion and
    // replays show the matching pose. A reaction at frame 0.5 is held at frame 2, and from frame 2
    // on it follows the real one.
    animator_->HoldAt((IsReeling(state) ? std::max(frame, kRecoilLead) : frame) / FightSim::kStepsPerSecond);
}

void FighterView::MakeFace(const FighterState& state) {
    const auto* faces = fighter_->character->Get<ExpressionsManager>();
    if (!faces) return;
    const MoveInfo* move = fighter_->currentMove();
    // A move without hits leaves the face calm.
    Switch(faces->angryExp, angry_, move && !move->hits.empty());
    Switch(faces->cryExp, hurt_,
           IsReeling(state) || state.stunnedIdle || state.victimOf != FighterState::kNoMove);
}

void FighterView::FollowGround(const FighterState& state) {
    const HitOptions& options = Vexa::config.hitOptions;
    // Acts only when the fighter leaves or reaches the ground. The flag starts as false, so
    // standing at the start makes no landing sound.
    if (const bool airborne = state.y > 0; std::exchange(airborne_, airborne) != airborne) {
        Vexa::PlaySound(airborne ? options.jumpSound : options.landSound);
        if (!airborne) effects::PlayAt(effects::DustPuff(), Owner().Position(), 0.5f);
    }

    const bool falling = state.isDead || state.victimOf != FighterState::kNoMove;
    const GameObject* head =
        falling ? HitBoxesScript::On(*fighter_->character).GetTransform(BodyPart::head) : nullptr;
    // Taken from the parent, since a stage may have raised or lowered the ring. With the floor at
    // 5, a head at 6.5 is down and one at 7 is not.
    const float floor = Owner().Parent()->Position().y;
    const bool floored = head && head->Position().y - floor < kFlooredHeight;
    // Fires once per fall; the head has to rise again, or the fall has to end, before it can fire
    // anew.
    if (!std::exchange(floored_, floored) && floored) {
        effects::PlayAt(effects::DustPuff(), {head->Position().x, floor, head->Position().z});
        Vexa::PlaySound(options.fallSound);
        if (Vexa::cameraScript) Vexa::cameraScript->Shake(kFallShake);
    }
}

void FighterView::SetFlash(float flash) {
    fighter_->character->Visit([flash](GameObject& part) {
        auto* renderer = part.Get<MeshRenderer>();
        if (!renderer) return;
        for (Material& material : renderer->materials) material.flash = flash;
    });
}

}  // namespace brawn
