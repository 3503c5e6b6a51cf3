/*
 * Builds the bout's interface under one canvas and stores the parts that the bout works with in
 * the SumoFight, whose methods then show and hide them. The gauge, timer, hint and banner start
 * hidden, while the buttons are there at once and lead back into the fight. The tutorial is handed
 * both upgrade buttons, so AddButtons has to run before it.
 */
#include "battles/sumo/sumo_layout.h"

#include "battles/sumo/sumo_clock.h"
#include "battles/sumo/sumo_fight.h"
#include "battles/sumo/sumo_health_bar.h"
#include "battles/tutorial/slap_mode_tutorial.h"
#include "engine/animation/animator.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "framework/widgets/confetti.h"
#include "framework/widgets/revive_countdown.h"
#include "framework/widgets/upgrade_button.h"

namespace brawn {

using namespace kit;

namespace {

AnimatorController KnobController() {
    AnimatorBuilder b;
    b.State("Still");
    // Each play jumps the knob to 1.3 times its size and eases it back to 1 by 0.16 seconds.
    b.State("SumoTap", PropertyClip{}.UniformScale("Knob", {{0, 1.3f}, {0.16f, 1, Ease::OutQuad}}));
    return b.Build();
}

/// The ring from the side: blue is the ground that the player has taken, and the notch is the line to pass.
void AddPositionSlider(SumoFight& fight, GameObject& safe) {
    GameObject& gauge = Group(safe, Top(0, 140, 860, 76), "Position").SetActive(false);
    Bar(gauge, Stretch(), palette::kDanger);
    const MeterParts taken = Bar(gauge, Stretch(), palette::kPlayer);
    // The red bar is its track.
    taken->Get<Image>()->SetEnabled(false);
    Plate(gauge, Center(0, 0, 14, 110), kWhite);
    Label(gauge, Left(70, 70, 160), "You", kCaption.Sized(40));
    Label(gauge, Right(70, 70, 160), "Boss", kCaption.Sized(40));
    GameObject& knob = Icon(gauge, Sized(130), "sumo").Owner();
    // Has to match the name in KnobController's clip, which finds its target by it.
    knob.name = "Knob";

    fight.slider = gauge.Add<Slider>();
    // The slider only displays the position, so touches must not move it. Without this line it
    // could turn grey for not being interactable.
    fight.slider->greyWhenDisabled = false;
    fight.slider->SetInteractable(false);
    fight.slider->fill = taken.fill;
    fight.slider->handle = knob.Get<RectTransform>();
    fight.sliderAnim = gauge.Add<Animator>(KnobController());
}

void AddButtons(SumoFight& fight, GameObject& safe) {
    GameObject& buttons = Group(safe, Stretch(), "Buttons");
    // StartFight hides this group, so the upgrade buttons, their hands and the start button leave
    // together.
    fight.buttonParent = buttons;
    fight.healthButton = AddUpgradeButton(buttons, Bottom(-350, 215), palette::kDanger, "HEALTH", "heart",
                                          Call<&SumoFight::IncreaseHealth>(fight));
    fight.powerButton = AddUpgradeButton(buttons, Bottom(350, 215), palette::kOrange, "POWER", "power",
                                         Call<&SumoFight::IncreasePower>(fight));
    fight.Finger1 = TutorialHand(fight.healthButton->Owner(), Center(50, 75)).SetActive(false);
    fight.Finger2 = TutorialHand(fight.powerButton->Owner(), Center(50, 75)).SetActive(false);
    Pill(buttons, Bottom(0, 215, 340, 190), palette::kGo, "Start", Call<&SumoFight::StartFight>(fight))
        ->Add<Pulse>();
}

}  // namespace

void AddSumoHud(SumoFight& fight) {
    GameObject& canvas = fight.Owner().AddChild("CanvasUI");
    canvas.Add<Canvas>(sorting::kBehindHeader);
    fight.CanvasUI = canvas;
    GameObject& safe = SafeArea(canvas);

    AddPositionSlider(fight, safe);
    BoutClock& clock = sumo::AddClock(safe, Top(0, 320));
    // This object carries both the BoutClock and the sumo::Clock; CheckSumo shows it and EndBout
    // hides it again.
    fight.Timer = clock.Owner().SetActive(false);
    fight.timer = clock.Number;
    AddSumoHealthBar(safe, TopRight(220, 320));
    AddButtons(fight, safe);

    // The hand lies on the start button, and stays where that was.
    GameObject& hint = Group(safe, Stretch(), "FingerTutorial").SetActive(false);
    Label(hint, Bottom(0, 460), "Tap fast to push!", kTitle.Sized(72)).Owner().Add<Pulse>();
    TutorialHand(hint, Bottom(40, 165));
    // Kept outside the button group, so that hiding the buttons does not hide the hint. CheckSumo
    // shows it.
    fight.FingerTutorial = hint;

    fight.confetti = Group(canvas, Stretch(), "Confetti").Add<Confetti>();
    GameObject& banner = *Ribbon(safe, Top(0, 240), "Ring master!", palette::kGo).root;
    banner.SetActive(false).Add<PopIn>(0.3f, 0.4f);
    fight.winBanner = banner;

    fight.TutorialGirlImage = AddSumoTutorial(canvas, *fight.healthButton, *fight.powerButton).Owner();
    fight.losePanel = AddReviveCountdown(canvas, Call<&SumoFight::ShowAdForRevive>(fight));
    fight.losePanel->seconds = 5;
    fight.losePanel->lastCall = 4;
}

}  // namespace brawn
