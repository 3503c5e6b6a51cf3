/*
 * Builds the arm-wrestling interface and keeps it in step with the contest. `AddHud` puts the bar
 * controller, the `UIManager` and the clock on one canvas object, then has the small builders make
 * the visible parts and stores references to them in those components. From then on the controller
 * speaks through events and the `UIManager` answers: the hint appears at the start, hint and knob
 * jump at a tap, and a result brings up a verdict after a delay. The panels are built hidden, and
 * only their references decide which one is shown.
 */
#include "battles/arm_wrestle/ui_manager.h"

#include "battles/arm_wrestle/game_manager.h"
#include "battles/arm_wrestle/tap_bar_controller.h"
#include "battles/bout/bout_clock.h"
#include "engine/ui/rect_transform.h"
#include "framework/config/character_info.h"
#include "framework/hub/vexa.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"
#include "framework/widgets/portrait.h"
#include "framework/widgets/revive_countdown.h"

namespace brawn::arm_wrestle {
namespace {

using namespace kit;

/// Down from the top of the screen.
constexpr float kBarLine = 340;
// Counted from the moment the verdict appears: with an `activationDelay` of 1 it shows 1 s after
// the result and goes at 3.4 s.
constexpr float kVerdictSeconds = 2.4f;

// Both corners share one layout, mirrored by `side`: the player's portrait sits at x = -435 with
// the name at -190, the opponent's at 435 and 190. Each name is aligned toward its own portrait.
void AddCorner(GameObject& hud, const CharacterInfo& character, bool left) {
    const float side = left ? -1 : 1;
    GameObject& frame = Group(hud, Top(side * 435, kBarLine, 168, 176), "Portrait");
    Dress(frame, kSquareSkin, left ? palette::kPlayer : palette::kDanger).raycastTarget = false;
    ShowPortrait(Picture(frame, Center(0, 8, 144, 144), {}), character, 192);
    Label(hud, Top(side * 190, kBarLine + 88, 300, 56), character.characterName,
          left ? kCaption.Left() : kCaption.Right());
}

// Two colours share one bar. The meter's own fill keeps the opponent's colour, and a second image
// with the same sprite and scale lies over it in the player's colour, growing from the left. The
// slider drives only that upper image.
void AddTugBar(GameObject& hud, TapBarController& bar, UIManager& ui) {
    const MeterParts meter = Bar(hud, Top(0, kBarLine, 690, 84), palette::kDanger);
    Image& ours = Picture(meter.fill->Owner(), Stretch(), meter.fill->sprite, palette::kPlayer);
    ours.fill = Image::Fill::FromLeft;
    ours.spriteScale = meter.fill->spriteScale;
    GameObject& handle = Group(Group(meter, Stretch(24), "Track"), Center(0, 0, 130, 130), "Handle");
    // The knob is the icon inside the handle, not the handle itself, so the punch at each tap
    // scales the icon and leaves alone the transform that the slider moves.
    ui.knob = Icon(handle, Center(0, 8, 140), "arm_wrestle").Owner();

    auto& slider = meter->Add<Slider>();
    // The slider is for display only. It takes no input, since a drag would move the bar without
    // any tapping, and it must not look greyed out for that.
    slider.greyWhenDisabled = false;
    slider.SetInteractable(false);
    slider.maxValue = TapBarController::maxFillAmount;
    slider.fill = ours;
    slider.handle = handle.Get<RectTransform>();
    // Set after the maximum, so that the opening 50 is measured against 100 and the handle starts
    // in the middle.
    slider.SetValueWithoutNotify(bar.currentFillAmount);
    bar.slider = slider;
}

// The button stretches over the whole interface, so a tap need not hit the ribbon to call
// `GameStart`.
GameObject& AddStartPrompt(GameObject& hud, TapBarController& bar) {
    const ButtonParts prompt = Pressable(hud, Stretch(), Call<&TapBarController::GameStart>(bar));
    Ribbon(prompt, Bottom(0, 400, 860), "Tap to start", palette::kGo)->Add<Pulse>();
    Plate(prompt, Bottom(0, 255, 760, 84), palette::kShade).raycastTarget = false;
    Label(prompt, Bottom(0, 255, 700), "Tap fast to pin that arm!", kCaption);
    return prompt;
}

// Returned switched off; `onStarted` shows it and `ShowVerdict` hides it again.
GameObject& AddTapHint(GameObject& hud) {
    GameObject& hint = Group(hud, Bottom(0, 340, 700, 300), "TapHint");
    Label(hint, Center(-70, 0, 520), "Tap! Tap!", kTitle.Sized(104).Colored(palette::kCoin));
    TutorialHand(hint, Center(270, 30));
    return hint.SetActive(false);
}

GameObject& AddVerdict(GameObject& hud, std::string text, Color color) {
    const PlateParts ribbon = Ribbon(hud, Bottom(0, 360, 900, 210), std::move(text), color);
    ribbon->Add<PopIn>(0.0f, 0.3f);
    return ribbon->SetActive(false);
}

}  // namespace

// `tapBarController` has to be set before this runs. The hint and the knob may come later, because
// the handlers read those members only when an event arrives.
void UIManager::Awake() {
    tapBarController->onStarted.Subscribe(*this, [this] { tapAnim->SetActive(true); });
    tapBarController->onTap.Subscribe(*this, [this] {
        Tween::PunchScale(*tapAnim, 0.15f, 0.18f);
        Tween::PunchScale(*knob, 0.3f, 0.18f);
    });
    tapBarController->onMaxValueReached.Subscribe(*this, &UIManager::ActivatePlayerWinPanelWithDelay);
    tapBarController->onMinValueReached.Subscribe(*this, &UIManager::ActivatePlayerLosePanelWithDelay);
}

// The delayed calls capture `panel` by value, as they run long after this function has returned.
void UIManager::ShowVerdict(Ref<GameObject> panel) {
    tapAnim->SetActive(false);
    // A restart from here would throw a win away, or dodge a loss.
    pauseButton->SetActive(false);
    Invoke([panel] { panel->SetActive(true); }, activationDelay);
    Invoke([panel] { panel->SetActive(false); }, activationDelay + kVerdictSeconds);
}

// The components come first because the builders below need them: the tug bar and the start prompt
// both take `bar`.
void AddHud(GameObject& root, GameManager& game, ArmWrestleFight& fight) {
    GameObject& hud = root.AddChild("Hud");
    hud.Add<Canvas>(sorting::kBehindHeader);
    auto& bar = hud.Add<TapBarController>();
    auto& ui = hud.Add<UIManager>();
    // Game and interface must hold the same controller, or the verdict would follow a different
    // contest from the one being played.
    ui.tapBarController = game.tapBarController = bar;

    const int level = LevelManager::Level();
    Counter(hud, TopLeft(200, 150, 300), "Level " + std::to_string(level), "arm_wrestle");
    AddCorner(hud, Vexa::CurrentCharacter(), true);
    AddCorner(hud, EnemyManager::OpponentAt(level), false);
    auto& clock = hud.Add<ClockArmWrestle>();
    clock.bar = bar;
    clock.dial = AddBoutClock(hud, Top(0, 172, 180, 180));
    AddTugBar(hud, bar, ui);

    ui.tapAnim = AddTapHint(hud);
    bar.TapToStart = AddStartPrompt(hud, bar);
    // `root` is kept rather than the button part, so that `ShowVerdict` hides the whole control.
    ui.pauseButton = WayBack(RoundButton(hud, TopRight(105, 150), palette::kPlayer, "pause",
                                         Call<&ArmWrestleFight::OnArmWrestleModePause>(fight)))
                         .root;
    ui.playerWinPanel = AddVerdict(hud, "You win!", palette::kGo);
    ui.playerLosePanel = AddVerdict(hud, "Pinned!", palette::kDanger);
    game.LosePanel = AddReviveCountdown(hud, Call<&GameManager::Revive>(game));
}

}  // namespace brawn::arm_wrestle
