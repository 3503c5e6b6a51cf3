/*
 * Builds the coach with her speech bubble and lays out a tutorial as three hidden sibling layers:
 * the marker object, the lesson step and the closing hint. `AddTutorial` serves both bouts; its
 * `Lesson` type decides which component runs the step and whether the hint waits for the needle.
 * The caller gets the marker's component back, and showing its object starts everything.
 */
#include "battles/tutorial/coach.h"
#include "battles/tutorial/slap_mode_tutorial.h"
#include "engine/input/input.h"
#include "engine/render/model_picture.h"
#include "engine/scene/resources.h"
#include "framework/character/props_data.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/kit.h"
#include "framework/widgets/upgrade_button.h"

namespace brawn {

using namespace kit;

namespace {

/// Hides its object at the first tap that the bout will take.
class GoneAtTap final : public Component {
public:
    void Update() override {
        // For a hint that waits, a tap is ignored while `SlapTutTapNow` is true, and the first tap
        // after it turns false hides the hint. Other hints go at the first tap.
        if (Input::PointerDown() && !(waitsForNeedle && GameConstants::SlapTutTapNow))
            Owner().SetActive(false);
    }
    bool waitsForNeedle = false;
};

}  // namespace

// The card must stay the first child of the coach's group, because `AddTutorial` finds it by
// index.
Text& AddCoach(GameObject& parent, const Place& place, std::string line) {
    GameObject& coach = Group(parent, place.OrSize({1000, 330}), "Coach");
    coach.Add<PopIn>();
    const CardParts card = Card(coach, Left(150, 0, 290, 330), palette::kPink, "Coach", {});
    card->SetLocalRotation(Euler(0, 0, 4)).Add<Bob>(Vec3{0, 10, 0});
    // Without the picture resource the card simply has no portrait, and the bubble is built all
    // the same.
    if (const auto* picture = Resources::Load<PropPicture>(kCoachResource)) {
        const ModelPicture::Options options{.yaw = -20, .frame = picture->frame};
        card.picture->sprite = Sprite{card->Add<ModelPicture>(picture->model, options).Texture()};
        card.picture->Owner().Get<RectTransform>()->Stretch({0, -12, 0, -8});
    }

    const PlateParts bubble = Bubble(coach, Right(335, 0, 650, 230), std::move(line));
    GameObject& tail = bubble->Child(0).SetLocalRotation(Euler(0, 0, -90));
    tail.Get<RectTransform>()->Place(Anchor::kLeft, {-14, 0}, {72, 56});
    return *bubble.label;
}

namespace {

template <class Lesson>
SlapMode_Tutorial& AddTutorial(GameObject& parent, UpgradeButton& health, UpgradeButton& power,
                               std::string opening, std::string ask, const Place& hintPlace,
                               std::string hint) {
    // Switched off before the component is added, so that `Awake` waits until the object is shown.
    auto& overlay = Group(parent, Stretch(), "TutorialGirlImage").SetActive(false).Add<SlapMode_Tutorial>();

    GameObject& step = Group(parent, Stretch(), "Tutorial1").SetActive(false);
    // Far past the edges, as the parent may be the safe area.
    Dim(Group(step, Stretch(-400)));
    overlay.Tutorial1 = step;
    overlay.textbubble = AddCoach(step, Center(0, -60), opening + " " + ask);
    // Climbs from the text to its bubble, then to the coach's group, whose first child is the
    // card.
    overlay.coach = overlay.textbubble->Owner().Parent()->Parent()->Child(0);
    // The strings are moved only now, since the bubble's first text above still needed both. They
    // are kept so that `MakeUpCoins` can put its sentence between them.
    overlay.opening = std::move(opening);
    overlay.ask = std::move(ask);
    Lesson& lesson = step.Add<Lesson>();
    lesson.Health = health;
    lesson.Power = power;
    lesson.Finger1 = health.finger;
    lesson.Finger2 = power.finger;

    GameObject& last = Group(parent, Stretch(), "TaptoStart").SetActive(false);
    // The hint spans its whole parent, so it lets touches through to the buttons beneath.
    last.Add<CanvasGroup>().blocksRaycasts = false;
    last.Add<GoneAtTap>().waitsForNeedle = std::same_as<Lesson, Tutorial1>;
    AddCoach(last, hintPlace, std::move(hint));
    overlay.TaptoStart = last;
    return overlay;
}

}  // namespace

SlapMode_Tutorial& AddSlapTutorial(GameObject& parent, UpgradeButton& health, UpgradeButton& power) {
    return AddTutorial<Tutorial1>(parent, health, power, "Slaps sting, rookie!", "Tap HEALTH to toughen up.",
                                  Center(0, 0),
                                  "Tap when the needle is in the middle for your hardest slap!");
}

SlapMode_Tutorial& AddSumoTutorial(GameObject& parent, UpgradeButton& health, UpgradeButton& power) {
    return AddTutorial<Tutorial_Sumo>(parent, health, power, "He's a big one!", "Tap HEALTH to stand firm.",
                                      Top(0, 640), "Hit START, then tap as fast as you can to push!");
}

}  // namespace brawn
