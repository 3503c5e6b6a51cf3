/*
 * Sets up the root of the interface, then opens the intro screen or a deployed match. Each fixed
 * step goes to a replay's playback or else to the flux capacitor, followed by the back key.
 * Postponed work waits in lists of actions with the steps they have left, which the two count-down
 * methods lower on each call. Seconds become steps when an action is queued, so a later change of
 * speed does not move what already waits.
 */
#include "framework/hub/vexa.h"

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "framework/config/global_info.h"
#include "framework/fight/flux_capacitor.h"
#include "framework/fight/replay_mode.h"
#include "framework/hub/camera_fade.h"
#include "framework/profile/game_constants.h"
#include "framework/screens/vexa_screen.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/controls.h"
#include "framework/world/touch_controls.h"

namespace brawn {
namespace {

struct DelayedAction {
    std::function<void()> action;
    int steps;
};
using DelayedActions = std::vector<DelayedAction>;

DelayedActions& delayedLocalActions = PerRun<DelayedActions>();
DelayedActions& delayedSynchronizedActions = PerRun<DelayedActions>();
// At most one. It is kept apart so that ending a match cannot leave the view faded out and deaf.
DelayedActions& pendingScreenChange = PerRun<DelayedActions>();

// Half a second at 60 fps is 30 steps at a time scale of 1, and 15 at 2. Without a positive step
// length it is one step, which also keeps a time scale of 0 out of the division.
int StepsIn(Fix64 seconds) {
    return Vexa::fixedDeltaTime() > 0 ? static_cast<int>(seconds * Vexa::config.fps / Vexa::timeScale) : 1;
}

// From the last to the first. An action may add to the list, or clear it.
void CountDown(DelayedActions& actions) {
    for (std::size_t i = actions.size(); i-- > 0;) {
        // An action may have emptied the list, so the place is checked before it is read. A count
        // of 0 or 1 is due on the first pass.
        if (i >= actions.size() || --actions[i].steps > 0) continue;
        // Moved out and erased before it runs, because the action may itself grow or clear the
        // list. What it merely adds lands at the end and waits for the next pass. Of two that fall
        // due together, the newer runs first.
        const std::function<void()> action = std::move(actions[i].action);
        actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
        action();
    }
}

}  // namespace

GlobalInfo& Vexa::config = PerRun<GlobalInfo>();

void Vexa::Awake() {
    canvas = Owner().AddChild("Canvas").Add<Canvas>(sorting::kHub);
    canvas->Owner().Add<CanvasGroup>();
    CameraFade::Build(Owner());
    fluxCapacitor = Owner().Add<FluxCapacitor>();
    TouchControls::Build(Owner());

    if (config.gameGUI.headerMenu) {
        header = Instantiate(config.gameGUI.headerMenu, &canvas->Owner());
        headerMenu = header->Get<HeaderMenu>();
        HideHeader();
    }
    if (GameConstants::GetPref("Debug") == 1 && GetDebugMenu()) Instantiate(GetDebugMenu());
    if (GameConstants::GetIntPref(integerPref::Tutorial) == 0) GameConstants::isTutorial = false;

    // With a rate below 1 the time scale is left alone, and fixedDeltaTime gives 0.
    if (config.fps >= 1) {
        timeScale = config.gameSpeed;
        Application::SetTargetFrameRate(config.fps);
    }
    musicAudioSource = Owner().Add<AudioSource>();
    musicAudioSource->loop = true;
    soundsAudioSource = Owner().Add<AudioSource>();
    LoadSettings();
    kit::SetFeedbackSound([](kit::Feedback) { PlayPopButtonSound(); });

    leagueInfo = GameConstants::GetStoredLeague();
    leagueOpponents.insert({{Leagues::Beginner, config.beginners},
                            {Leagues::Intermediate, config.intermediates},
                            {Leagues::Expert, config.experts},
                            {Leagues::Legendary, config.legendary}});
}

void Vexa::Start() {
    if (Camera::Main()) mainCamera = Camera::Main()->Owner();
    if (config.deploymentType != DeploymentType::FullInterface) return StartDeployedMatch();
    StartIntroScreen(0);
}

void Vexa::FixedUpdate() {
    // Playback takes the whole step: neither the flux capacitor nor the back key gets a turn.
    if (replayMode && replayMode->isPlayback) return replayMode->StepPlayback();
    fluxCapacitor->DoFixedUpdate();
    // The key is also ignored while events are off, as they are during a fade out.
    if (!Input::KeyDown(Key::Escape) || !EventSystem::IsEnabled()) return;
    // The back button does what the back arrow on screen does; without one, the screen decides.
    if (Button* back = Button::ShownWayBack()) return back->Click();
    if (currentScreen && currentScreen->IsVisible()) currentScreen->OnBackBtn();
}

void Vexa::CountDownSynchronizedActions() {
    CountDown(delayedSynchronizedActions);
}

// The screen change goes first, so a local action that it queues already loses one step in this
// same call.
void Vexa::CountDownLocalActions() {
    CountDown(pendingScreenChange);
    CountDown(delayedLocalActions);
}

Fix64 Vexa::fixedDeltaTime() {
    return config.fps >= 1 ? timeScale / config.fps : 0;
}

void Vexa::DelayLocalAction(std::function<void()> action, Fix64 seconds) {
    DelayLocalAction(std::move(action), StepsIn(seconds));
}

void Vexa::DelayLocalAction(std::function<void()> action, int steps) {
    delayedLocalActions.push_back({std::move(action), steps});
}

void Vexa::DelaySynchronizedAction(std::function<void()> action, Fix64 seconds) {
    DelaySynchronizedAction(std::move(action), StepsIn(seconds));
}

void Vexa::DelaySynchronizedAction(std::function<void()> action, int steps) {
    delayedSynchronizedActions.push_back({std::move(action), steps});
}

void Vexa::ClearDelayedActions() {
    delayedLocalActions.clear();
    delayedSynchronizedActions.clear();
}

// Spends half the time fading out and hands the other half to the change: 0.5 gives 0.25 each.
// With no visible screen that fades out, the change runs before this returns.
void Vexa::AfterFadeOut(float fadeTime, std::function<void(float)> change) {
    const float half = fadeTime / 2;
    const auto finish = [half, change = std::move(change)] {
        // Comes before the change, so that a change which starts another fade can switch events
        // off again and have them stay off.
        EventSystem::SetEnabled(true);
        change(half);
    };
    // The newest request wins: a change still waiting is dropped and never runs.
    pendingScreenChange.clear();
    if (half <= 0 || !currentScreen || !currentScreen->IsVisible() || !currentScreen->hasFadeOut)
        return finish();

    EventSystem::SetEnabled(false);
    CameraFade::StartAlphaFade(config.gameGUI.screenFadeColor, CameraFade::Direction::Out, half);
    // Hangs on the local countdown and not on the end of the fade, so CountDownLocalActions must
    // keep being called for events to come back.
    pendingScreenChange.push_back({finish, StepsIn(half)});
}

}  // namespace brawn
