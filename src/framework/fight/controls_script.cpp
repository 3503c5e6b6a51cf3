/*
 * Gives the rest of the game a fighter's numbers by looking up its player number in the running
 * fight, so this component holds no copy that could go stale. Life and moves are changed through
 * the simulation, whereas gauges, the waiting move and the stunned idle are written straight into
 * its state. A running fight must therefore exist before the state is read or written. The
 * punching bag's dent and the vibrations do without one.
 */
#include "framework/fight/controls_script.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "framework/config/global_info.h"
#include "framework/fight/blendshapes_manager.h"
#include "framework/fight/running_fight.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/vibration.h"

namespace brawn {
namespace {

// Gauge indices are passed on to the state's own array unchanged, so the two classes have to
// agree; if they drift apart, the build stops here.
static_assert(ControlsScript::kGaugeCount == FighterState::kGaugeCount &&
              ControlsScript::kStaminaGauge == FighterState::kStaminaGauge);

constexpr int kDentShape = 1;
constexpr int kHitsToFullDent = 100;

FighterState& StateOf(const ControlsScript& fighter) {
    return RunningFight::Current().state.Player(fighter.playerNum);
}

}  // namespace

Fix64 ControlsScript::currentLifePoints() const {
    return StateOf(*this).currentLifePoints;
}

void ControlsScript::SetLifePoints(Fix64 points) {
    RunningFight::Current().Sim().SetLife(playerNum, points);
}

bool ControlsScript::isDead() const {
    return StateOf(*this).isDead;
}

int ControlsScript::comboHits() const {
    return StateOf(*this).comboHits;
}

Fix64 ControlsScript::currentGaugesPoints(int gauge) const {
    return StateOf(*this).currentGaugesPoints.at(gauge);
}

void ControlsScript::AddGauge(Fix64 gaugeGain, int targetGauge) {
    // The opponent must be linked before this is called: while this fighter lives, the other one
    // is asked too, even with the option off.
    if ((isDead() || opControlsScript->isDead()) && Vexa::config.roundOptions.inhibitGaugeGain) return;
    if (!Vexa::config.gameGUI.hasGauge || inhibitGainWhileDraining) return;
    StateOf(*this).currentGaugesPoints.at(targetGauge) += gaugeGain;
}

// No move drains a gauge over time, so there is never one to clear.
void ControlsScript::ResetDrainStatus(bool /*clearGauge*/) {
    StateOf(*this).storedMove = FighterState::kNoMove;
    inhibitGainWhileDraining = false;
}

const MoveInfo* ControlsScript::currentMove() const {
    const int move = StateOf(*this).currentMove;
    // The no-move marker has to be caught before it is used as an index. The result points into
    // the config's list, so the caller doesn't own it.
    return move == FighterState::kNoMove ? nullptr : &Vexa::config.moveSet.moves.at(move);
}

void ControlsScript::CastMove(const MoveInfo* move, bool overrideCurrentMove, bool forceGrounded,
                              bool castWarning) {
    if (!move) return;
    // The simulation finds the move by its name, not by this pointer, so a name it doesn't know
    // does nothing but log, and only if the caller asked for that.
    const bool known =
        RunningFight::Current().Sim().CastMove(playerNum, move->moveName, overrideCurrentMove, forceGrounded);
    if (!known && castWarning)
        Log::Error("Move '{}' could not be found under this character's move set.", move->moveName);
    if (known && !overrideCurrentMove) Log::Info("{}", move->moveName);
}

void ControlsScript::SetBasicMoveAnimation(BasicMoveReference basicMove, std::string animName) {
    // The idle is the only basic move with a second clip.
    if (basicMove == BasicMoveReference::idle) StateOf(*this).stunnedIdle = animName == "idle_3";
}

void ControlsScript::BlendPunchingBag() {
    const auto* bag = character->Get<BlendshapesManager>();
    if (!bag) return;
    int& hits = GameConstants::punchBagCounter;
    // Counts 0 to 99 and then starts again: 98 becomes 99, and 99 becomes 0, which smooths the
    // bag. A negative count is treated as 0, so the next hit gives 1.
    hits = (std::max(hits, 0) % kHitsToFullDent + 1) % kHitsToFullDent;
    for (const Ref<SkinnedMeshRenderer>& mesh : bag->meshObjects) {
        if (mesh) mesh->SetBlendShapeWeight(kDentShape, static_cast<float>(hits));
    }
}

void ControlsScript::HapticsCheck(const HitTypeOptions& options) {
    if (!Vexa::config.haptics) return;
    if (options.vibrate) Vibration::Vibrate();
    if (options.vibratePop) Vibration::VibratePop();
    if (options.vibratePeek) Vibration::VibratePeek();
    if (options.vibrateNope) Vibration::VibrateNope();
}

}  // namespace brawn
