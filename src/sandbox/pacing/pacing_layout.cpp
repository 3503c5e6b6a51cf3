/*
 * Builds three overlays from kit pieces: the tap watcher with its countdown badge, the tea break
 * pop-up and the welcome card. Each builder makes a stretched root, adds the component that drives
 * it and, where that component changes a part later, hands it over. The tea break and the welcome
 * are returned inactive, as showing them is what starts their components' work. The watcher's root
 * is left active, with its badge hidden.
 */
#include "framework/ui_kit/kit.h"
#include "sandbox/pacing/tap_indicator.h"
#include "sandbox/pacing/tea_break.h"
#include "sandbox/pacing/tutorial_start.h"

namespace brawn {
namespace {

using namespace kit;
using namespace palette;

/// Rocks from side to side.
class Sway final : public UiMotion {
public:
    Sway() : UiMotion(1.6f, Repeat::Forever) {}

private:
    // One full sine turn for each cycle: the tilt is 6 at phase 0.25 and -6 at 0.75, and phases 0
    // and 1 give the same pose, so the repeat shows no jump.
    void Pose(float phase) override { Owner().SetLocalRotation(Euler(0, 0, 6 * std::sin(2 * kPi * phase))); }
};

void AddStep(GameObject& panel, int index, std::string_view icon, std::string caption, Color color) {
    // Index 1 stands in the middle: 0, 1 and 2 give -310, 0 and 310.
    const float x = 310.0f * (index - 1);
    GameObject& step = Group(panel, Center(x, -25, 240, 260));
    step.Add<PopIn>(0.25f + 0.2f * index, 0.4f);
    Picture(step, Center(0, 35, 190, 190), ShapeSprite("circle"), color);
    Icon(step, Center(0, 38, 160), icon).Owner().Add<Bob>(Vec3{0, 10, 0}, 1.2f + 0.2f * index);
    Label(step, Center(0, -90, 260), std::move(caption), kLabel);
    // This belongs to the step that it leads into, and lies half-way to the neighbour 310 to the
    // left. The first step has no neighbour there.
    if (index > 0) Icon(step, Center(-155, 35, 76), "next");
}

}  // namespace

GameObject& AddTapIndicator(GameObject& safeArea) {
    GameObject& root = Group(safeArea, Stretch(), "TapIndicator");
    auto& watcher = root.Add<TapIndicator>();
    GameObject& badge = Group(root, Top(0, 390, 380, 110), "AdCountdown");
    badge.Add<PopIn>(0, 0.5f);
    Plate(badge, Stretch(), WithAlpha(kInk, 0.85f));
    watcher.adText = IconLabel(badge, Center(0, 0, 330, 84), "video", "Ad in 5").label;
    // `SetActive` gives the object back, so this hides the badge and hands it to the watcher,
    // which shows it when the countdown begins.
    watcher.adTimeIndicator = badge.SetActive(false);
    return root;
}

GameObject& AddTeaBreak(GameObject& parent) {
    // Hidden before the controller is added, whose `OnEnable` draws the prize and holds the
    // player.
    GameObject& root = Group(parent, Stretch(), "TeaBreak").SetActive(false);
    auto& tea = root.Add<teabreakController>();
    GameObject& content = *Dialog(root, "Tea break!", {820, 940}, {}, kOrange).content;
    Sunburst(content, Top(0, 220, 640, 640));
    GameObject& cup = Icon(content, Top(0, 210, 380), "tea").Owner();
    cup.Add<Sway>();
    cup.Add<Bob>();
    Label(content, Top(0, 490, 680, 130), "Even champions need a cuppa.\nHave this one on us!",
          kBody.Sized(44));
    Plate(content, Top(0, 640, 420, 150));
    // The 100 holds the place until `OnEnable` writes the drawn amount over it.
    const PlateParts prize = IconLabel(content, Top(0, 640, 380, 120), "coin", "100", kNumber);
    prize->Add<Pulse>();
    tea.money = prize.label;
    Label(content, Top(0, 752, 680, 50), "Back after a short ad", kBody.Sized(34));
    return root;
}

GameObject& AddTutorialStart(GameObject& parent) {
    GameObject& root = Group(parent, Stretch(), "TutorialPage").SetActive(false);
    root.Add<TurtorialStart>();
    // Above the player's head. The home screen's drag hint, below his feet, says how to begin.
    GameObject& card = Group(SafeArea(root), Top(0, 440, 980, 400));
    card.Add<PopIn>();
    Panel(card, Stretch());
    Ribbon(card, Top(0, -10, 860, 170), "Welcome, champ!", kOrange);
    AddStep(card, 0, "squat", "Train", kPlayer);
    AddStep(card, 1, "power", "Grow", kGo);
    AddStep(card, 2, "trophy", "Win", kVideo);
    // Nothing here may stop the first drag from steering.
    root.Visit([](GameObject& part) {
        if (auto* image = part.Get<Image>()) image->raycastTarget = false;
    });
    return root;
}

}  // namespace brawn
