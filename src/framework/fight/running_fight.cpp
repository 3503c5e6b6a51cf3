/*
 * Runs one match's simulation and passes on what happens in it. `Step` gathers the buttons, lets a
 * `FightSim` advance `state`, and appends the result to the history that `StateAt` searches. While
 * the simulation runs it calls `Hear`, which plays the effects and raises the hub's events, so
 * listeners act in the middle of a step.
 */
#include "framework/fight/running_fight.h"

#include "framework/config/global_info.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/fight_effects.h"
#include "framework/fight/flux_capacitor.h"
#include "framework/fight/sim/fight_ai.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

// `Step` tests the simulation's button masks with `BitOf`, so the two sets of bits have to agree.
static_assert(BitOf(ButtonPress::Button1) == FightButton::kAttack &&
              BitOf(ButtonPress::Kick) == FightButton::kKick &&
              BitOf(ButtonPress::Jump) == FightButton::kJump &&
              BitOf(ButtonPress::Block) == FightButton::kBlock);

constexpr ButtonPress kFightButtons[] = {ButtonPress::Button1, ButtonPress::Kick, ButtonPress::Jump,
                                         ButtonPress::Block};
constexpr Fix64 kKnockOutSpeed = 0.3f;
constexpr int kKnockOutSteps = 50;

void SlowDownForKnockOut() {
    // A pause has its own hold on the time scale, which must not be overwritten.
    if (Vexa::isPaused()) return;
    Vexa::timeScale = Vexa::config.gameSpeed * kKnockOutSpeed;
    // The speed is read when the action runs, so a change made during the slow motion counts.
    Vexa::DelaySynchronizedAction([] { Vexa::timeScale = Vexa::config.gameSpeed; }, kKnockOutSteps);
}

}  // namespace

// Needs a match to have begun; before the first one there is nothing to refer to.
RunningFight& RunningFight::Current() {
    return *Vexa::fluxCapacitor->Fight();
}

FightSim RunningFight::Sim() {
    // The listener holds `this`, so the simulation must not outlive this object.
    return {state, Vexa::config.moveSet, [this](const FightEvent& event) { Hear(event); }};
}

void RunningFight::Step(std::array<std::uint32_t, 2> pressed) {
    const GlobalInfo& config = Vexa::config;
    // Copied on every step, so a state that was loaded does not bring back the locks of its own
    // time.
    state.lockInputs = config.lockInputs;
    state.lockMovements = config.lockMovements;
    for (const int player : {1, 2}) {
        const Ref<ControlsScript> fighter = Vexa::GetControlsScript(player);
        if (!fighter) return;
        std::uint32_t& buttons = pressed[player - 1];
        // Whatever was passed in for a computer player is replaced.
        if (Vexa::GetCPU(player)) {
            buttons = ComputerInputs(state, config.moveSet, player, config.aiOptions,
                                     fighter->myInfo.aiInstructionsSet);
        }
        Vexa::OnInput.Raise(buttons, player);
        for (const ButtonPress button : kFightButtons) {
            // Down now and not in the last step: with kick held and jump added, only jump is
            // raised. This is why `inputs` is replaced after the loop and not in it.
            const bool fresh = buttons & ~inputs[player - 1] & BitOf(button);
            if (fresh && !state.lockInputs) Vexa::OnButton.Raise(button, *fighter);
        }
    }
    inputs = pressed;
    Sim().Step(inputs[0], inputs[1]);

    // Drops the oldest frame, so the history stays at `kHistoryLength`.
    if (history_.size() == kHistoryLength) history_.pop_front();
    history_.push_back(state);
}

const FightState* RunningFight::StateAt(std::int64_t frame) const {
    // After a state has been loaded a frame can be there twice, and the later one counts.
    const auto found = std::ranges::find(history_.rbegin(), history_.rend(), frame, &FightState::frame);
    // The pointer leads into the history and holds until `Step` drops that frame.
    return found == history_.rend() ? nullptr : &*found;
}

void RunningFight::Hear(const FightEvent& event) {
    using enum FightEvent::Kind;
    // These two concern no fighter, so they are handled before one is looked up.
    if (event.kind == Timer) return Vexa::OnTimer.Raise(event.value);
    if (event.kind == TimeOver) return Vexa::OnTimeOver.Raise();

    // An earlier listener may have ended the match.
    ControlsScript* fighter = Vexa::GetControlsScript(event.player).Get();
    if (!fighter) return;
    PlayFightEffects(event, *fighter);

    const LanguageOptions& texts = Vexa::config.selectedLanguage;
    const auto praise = [&](const std::string& text) {
        // Nobody is praised for hitting a bag.
        if (!state.Opponent(event.player).isFixed) Vexa::OnNewAlert.Raise(text, fighter);
    };
    switch (event.kind) {
        case Move: return Vexa::OnMove.Raise(*event.move, *fighter);
        case BasicMove: return Vexa::OnBasicMove.Raise(event.basicMove, *fighter);
        case Hit:
            Vexa::OnHit.Raise(*event.hit, *event.move, *fighter);
            // Copied after the listeners have run, so a change that one of them makes to `myInfo`
            // reaches the state.
            state.Player(event.player).baseDamage = fighter->myInfo.baseDamage;
            return;
        case Block: return Vexa::OnBlock.Raise(*event.hit, *event.move, *fighter);
        case Parry: Vexa::OnParry.Raise(*event.hit, *event.move, *fighter); return praise(texts.parry);
        case CounterHit: return praise(texts.counterHit);
        case FirstHit: return praise(texts.firstHit);
        case Combo: return praise(texts.combo);
        case LifeChange: return Vexa::OnLifePointsChange.Raise(static_cast<float>(event.value), *fighter);
        case SideSwitch: return Vexa::OnSideSwitch.Raise(static_cast<int>(event.value), *fighter);
        case IntroStart: return Vexa::OnIntroStart.Raise(*fighter);
        case IntroFinish: --introsLeft; return Vexa::OnIntroFinish.Raise(*fighter);
        case OutroStart:
            // The outro is announced once in a match, however often it starts.
            if (!std::exchange(outroAnnounced_, true)) Vexa::OnOutroPlayed.Raise(*fighter);
            return;
        case KnockOut: SlowDownForKnockOut(); return Vexa::OnNewAlert.Raise(texts.ko, nullptr);
        // Only noted, because the simulation is still in its step; settling the round here would
        // change the state under it.
        case RoundOver: roundWinner = event.player; return;
        case OutroFinish:
        case Timer:
        case TimeOver: return;
    }
}

}  // namespace brawn
