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
/// Just under the life bars in a fight, down from the top so that she stays above the fighters' heads on a
/// taller screen. At the bag the stamina bar is there, so she stands above the cards.
constexpr float kCoachInFightDown = 470;
constexpr Vec2 kCoachAtBag{0, -240};
/// Clear of the fight button, which the home screen puts above the cards.
constexpr Vec2 kCoachOverFightButton{0, 330};
constexpr float kSecondsPerLetter = 0.03f;
constexpr float kSwayDegrees = 4;
constexpr float kSwaySeconds = 0.7f;

/// Puts the coach where she hides nothing that the lesson is about.
class CoachSpot final : public Component {
public:
    Vec2 atBag = kCoachAtBag;

    void OnEnable() override {
        const bool gym = Vexa::gamePlay == GamePlay::MainMenu;
        auto& rect = *Owner().Get<RectTransform>();
        rect.anchorMin = rect.anchorMax = gym ? Anchor::kCenter : Anchor::kTop;
        rect.anchoredPosition = gym ? atBag : Vec2{0, -kCoachInFightDown};
    }
};

GameObject& AddStep(GameObject& root, const char* name, std::string line, Vec2 atBag = kCoachAtBag) {
    GameObject& step = Group(root, Stretch(), name).SetActive(false);
    Text& words = AddCoach(step, Top(0, kCoachInFightDown), line);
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
