/*
 * Builds the practice bout's canvas and hands its parts to the controller. There are three
 * full-size panels, for starting, tapping and the end, and only the first is left active; the
 * buttons call the controller's methods, and the references stored here give it the panels, gauge,
 * animator and verdict to work with.
 */
#include "battles/sumo/sumo_mode_controller.h"
#include "engine/animation/animator.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"

namespace brawn {

using namespace kit;

namespace {

AnimatorController BadgeController() {
    AnimatorBuilder b;
    b.State("Still");
    // A tap's bounce: the badge jumps to 1.4 times its size and settles back to 1 within 0.16 s.
    b.State("SumoTap", PropertyClip{}.UniformScale("Badge", {{0, 1.4f}, {0.16f, 1, Ease::OutQuad}}));
    return b.Build();
}

}  // namespace

void AddTapBarHud(SumoModeController& controller) {
    using Sumo = SumoModeController;
    GameObject& canvas = controller.Owner().AddChild("Canvas");
    canvas.Add<Canvas>(sorting::kBehindHeader);
    GameObject& safe = SafeArea(canvas);
    // Outside the three panels, so hiding them leaves this way out in place.
    RoundButton(safe, TopLeft(100, 90), palette::kDanger, "home", Call<&Sumo::BackToSandbox>(controller));

    GameObject& start = Group(safe, Stretch(), "StartPanel");
    Ribbon(start, Top(0, 280), "Practice sumo");
    Pill(start, Bottom(0, 200), palette::kGo, "Start", Call<&Sumo::StartButton>(controller))->Add<Pulse>();
    controller.startPanel = start;

    GameObject& tap = Group(safe, Stretch(), "TapPanel").SetActive(false);
    const MeterParts gauge = Bar(tap, Top(30, 280, 800, 80), palette::kPlayer, "sumo");
    gauge.fill->SetFillAmount(0.5f);
    // The `SumoTap` clip names its target, so the icon must carry this name to bounce.
    gauge.icon->Owner().name = "Badge";
    RoundButton(tap, Bottom(0, 200, 300, 300), palette::kPlayer, "hand",
                Call<&Sumo::ReleaseTapKey>(controller));
    Label(tap, Bottom(0, 410), "Tap fast to push!", kHeading);
    controller.tapBar = gauge.fill;
    controller.tapAnim = tap.Add<Animator>(BadgeController());
    controller.tapPanel = tap;

    // Clear of the key, which a finger is still hammering when this comes up.
    GameObject& end = Group(safe, Stretch(), "EndPanel").SetActive(false);
    end.Add<PopIn>(0.5f);
    controller.verdict = Ribbon(end, Top(0, 280), "").label;
    Pill(end, Bottom(0, 460), palette::kGo, "Continue", Call<&Sumo::BackToSandbox>(controller));
    controller.endPanel = end;
}

}  // namespace brawn
