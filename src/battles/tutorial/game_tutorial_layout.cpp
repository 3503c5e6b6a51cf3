#include <optional>

#include "battles/tutorial/coach.h"
#include "battles/tutorial/default_game_tutorial.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_utilities/text_writer.h"
#include "framework/ui_utilities/transition_rotate.h"
#include "framework/world/touch_controls.h"

namespace brawn {

using namespace kit;

namespace {

/// Where a tap lands on the fighter's opponent, or on the bag, from both cameras.
constexpr Vec2 kPunchSpot{150, 60};
/// In a fight, just above the fight's buttons, up from the bottom: under the life bars she would hide the
/// fighters' calls, and lower down their heads.
constexpr float kCoachInFightUp = 580;
/// At the bag, just under the stamina bar and the double income's label and above the boxer's head, which the
/// cards' row leaves no room for below him.
constexpr float kCoachAtBagDown = 620;
/// Clear of the fight button, which the home screen puts above the cards. From the middle of the screen.
constexpr Vec2 kCoachOverFightButton{0, 330};
constexpr float kSecondsPerLetter = 0.03f;
constexpr float kSwayDegrees = 4;
constexpr float kSwaySeconds = 0.7f;

/// Puts the coach where she hides nothing that the lesson is about.
class CoachSpot final : public Component {
public:
    /// From the middle of the screen, if not at the top.
    std::optional<Vec2> atBag;

    void OnEnable() override {
        const bool gym = Vexa::gamePlay == GamePlay::MainMenu;
        const bool centred = gym && atBag.has_value();
        auto& rect = *Owner().Get<RectTransform>();
        const Vec2 anchor = centred ? Anchor::kCenter : gym ? Anchor::kTop : Anchor::kBottom;
        rect.anchorMin = rect.anchorMax = anchor;
        rect.anchoredPosition = centred ? *atBag : Vec2{0, gym ? -kCoachAtBagDown : kCoachInFightUp};
    }
};

GameObject& AddStep(GameObject& root, const char* name, std::string line, std::optional<Vec2> atBag = {}) {
    GameObject& step = Group(root, Stretch(), name).SetActive(false);
    Text& words = AddCoach(step, Bottom(0, kCoachInFightUp), line);
    GameObject& coach = *words.Owner().Parent()->Parent();
    coach.Add<CoachSpot>().atBag = atBag;
    // Her card rocks while she talks.
    auto& sway = coach.Child(0).Add<TransitionRotate>();
    sway.from = kSwayDegrees;
    sway.to = -kSwayDegrees;
    sway.duration = kSwaySeconds;
    sway.type = TransitionRotate::kPingPong;
    sway.easing = TransitionRotate::kQuadOut;
    sway.oneTime = false;
    sway.isEffectedByTimeScale = true;
    // She says it as the step comes up.
    auto& writer = words.Owner().Add<TextWriter>();
    writer.startingText = "";
    writer.TargetText = std::move(line);
    writer.cycleDuration = kSecondsPerLetter;
    return step;
}

}  // namespace

DefaultGameTutorial& AddGameTutorial(GameObject& hud) {
    GameObject& root = Group(hud, Stretch(), "FirstFightTutorial").SetActive(false);
    // Over the home screen's cards, and never in the way of a tap.
    root.Add<Canvas>(sorting::kHub + 2).overrideSorting = true;
    root.Add<CanvasGroup>().blocksRaycasts = false;
    auto& tutorial = root.Add<DefaultGameTutorial>();

    GameObject& first = AddStep(root, "TapToPunch", "Tap the screen to throw a punch!");
    TutorialHand(first, Center(kPunchSpot.x, kPunchSpot.y));
    GameObject& second = AddStep(root, "KeepTapping", "Great hit! Now keep on tapping!");
    tutorial.touchData = {{first}, {second}};
    tutorial.tappingPointer = TutorialHand(root, Center(kPunchSpot.x, kPunchSpot.y)).SetActive(false);
    tutorial.fightButtonLine =
        AddStep(root, "ToTheFight", "You're ready! Tap FIGHT for your first bout!", kCoachOverFightButton);
    tutorial.pauseButton = TouchControls::instance ? TouchControls::instance->pauseBtn : nullptr;
    tutorial.oppMove = "Jab";
    return tutorial;
}

}  // namespace brawn
