/*
 * Moves a highlight over a screen's controls by key or controller. Each step, newly pressed
 * buttons are worked out and joined with the keys, and at most one of them is acted on: a move, a
 * press or a cancel. The selection itself is kept by the event system, while the ring drawn round
 * it is a single shared object that a key press brings up and a touch removes. The list of usable
 * controls is gathered afresh for each search, so controls may come, go or be disabled between
 * steps.
 */
#include "framework/screens/vexa_screen_extensions.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "framework/hub/vexa.h"
#include "framework/ui_kit/motion.h"
#include "framework/ui_kit/widgets.h"

namespace brawn::VexaScreenExtensions {
namespace {

constexpr float kRingGap = 22;
constexpr float kRingCorner = 66;
// In pixels: controls closer than this are level with each other.
constexpr float kLevel = 1;
// A control straight ahead wins over a nearer one off to the side.
constexpr float kSidewaysCost = 2;
// Presses from one end to the other on a slider without whole numbers: a range of 0 to 1 moves by
// 0.1.
constexpr float kSliderSteps = 10;

/// The ring round the selected control. A finger has no use for it.
class FocusRing final : public Component {
public:
    static inline Ref<FocusRing> shown;

    static void MoveTo(GameObject& control) {
        Remove();
        GameObject& ring = kit::Picture(control, kit::Stretch(-kRingGap),
                                        kit::ShapeSprite("focus", Insets::All(kRingCorner)))
                               .Owner();
        ring.name = "FocusRing";
        // Keeps a layout on the control from arranging the ring among its contents.
        ring.Get<RectTransform>()->ignoreLayout = true;
        ring.Add<kit::Pulse>(0.03f);
        shown = ring.Add<FocusRing>();
    }
    static void Remove() {
        // `shown` is cleared first and the old ring is switched off as well as destroyed, so
        // `MoveTo` can put up a new one straight away.
        if (shown) Destroy(std::exchange(shown, nullptr)->Owner().SetActive(false));
    }
    void Update() override {
        if (Input::PointerDown()) Remove();
    }
};

Vec2 CenterOf(const Selectable& control) {
    return ScreenRectOf(control.Owner()).Center();
}

std::vector<Selectable*> ControlsOf(const VexaScreen& screen) {
    std::vector<Selectable*> controls = Selectable::All();
    std::erase_if(controls, [&](const Selectable* control) {
        return !control->IsInteractable() || !control->Owner().IsChildOf(screen.Owner());
    });
    return controls;
}

// A selected control that is disabled or belongs to another screen does not count, so the next
// arrow key starts again from the first control.
Selectable* SelectedOn(const VexaScreen& screen) {
    for (Selectable* control : ControlsOf(screen)) {
        if (&control->Owner() == EventSystem::Selected()) return control;
    }
    return nullptr;
}

/// The nearest control that way. Past the edge it is the farthest one behind, if the screen wraps.
Selectable& Neighbour(const VexaScreen& screen, Selectable& from, Vec2 direction) {
    // Stays the answer when nothing lies that way, so the highlight does not move.
    Selectable* best = &from;
    // Ranks compare the flag first, and false sorts before true: any control ahead beats every
    // control behind, whatever the distances.
    std::pair<bool, float> bestRank{true, INFINITY};
    for (Selectable* control : ControlsOf(screen)) {
        const Vec2 offset = CenterOf(*control) - CenterOf(from);
        const float ahead = glm::dot(offset, direction);
        // This also drops `from` itself, whose offset is zero.
        if (std::abs(ahead) < kLevel || (ahead < 0 && !screen.wrapInput)) continue;
        // Going right, a control 100 ahead and 60 to the side scores 100 + 2 * 60 = 220 and loses
        // to one straight ahead at 200. Behind, `ahead` is negative, so -300 beats -100 and the
        // farthest wins.
        const std::pair rank{ahead < 0, ahead + kSidewaysCost * glm::length(offset - direction * ahead)};
        if (rank < bestRank) {
            bestRank = rank;
            best = control;
        }
    }
    return *best;
}

void Slide(Slider& slider, float direction) {
    const float step = slider.wholeNumbers ? 1 : (slider.maxValue - slider.minValue) / kSliderSteps;
    slider.SetValue(slider.Value() + direction * step);
}

void MoveCursor(const VexaScreen& screen, Vec2 direction) {
    Selectable* control = SelectedOn(screen);
    if (!control) {
        control = FindFirstSelectable(screen);
    } else if (auto* slider = dynamic_cast<Slider*>(control); slider && direction.x != 0) {
        // Only left and right get here; up and down look for a neighbour, so the keys can leave a
        // slider.
        Slide(*slider, direction.x);
    } else {
        control = &Neighbour(screen, *control, direction);
    }
    HighlightOption(control);
    // `HighlightOption` moves only a ring that is already showing, so the first key press has to
    // bring it up here.
    if (control && !FocusRing::shown) FocusRing::MoveTo(control->Owner());
}

/// The keys, as the fight buttons that they stand for.
std::uint32_t KeysPressed() {
    constexpr std::pair<Key, StepInputs::Bit> kKeys[] = {
        {Key::Left, StepInputs::kLeft},      {Key::Right, StepInputs::kRight},
        {Key::Up, StepInputs::kUp},          {Key::Down, StepInputs::kDown},
        {Key::Return, StepInputs::kButton1}, {Key::KeypadEnter, StepInputs::kButton1}};
    std::uint32_t pressed = 0;
    for (const auto& [key, bit] : kKeys) {
        if (Input::KeyDown(key)) pressed |= bit;
    }
    return pressed;
}

bool Navigate(const VexaScreen& screen, std::uint32_t pressed, const Sounds& sounds,
              const std::function<void()>& cancelAction) {
    constexpr std::pair<StepInputs::Bit, Vec2> kMoves[] = {{StepInputs::kLeft, {-1, 0}},
                                                           {StepInputs::kRight, {1, 0}},
                                                           {StepInputs::kUp, {0, 1}},
                                                           {StepInputs::kDown, {0, -1}}};
    // The first match in this order wins and the rest is dropped: left and up together move only
    // left, and a confirm in the same step is ignored.
    for (const auto& [bit, direction] : kMoves) {
        if (!(pressed & bit)) continue;
        Vexa::PlaySound(sounds.moveCursor);
        MoveCursor(screen, direction);
        return true;
    }
    // With nothing selected, button 1 is not used up and the check for button 2 still runs.
    if (Selectable* control = pressed & StepInputs::kButton1 ? SelectedOn(screen) : nullptr) {
        Vexa::PlaySound(sounds.confirm);
        control->Click();
        return true;
    }
    if (!(pressed & StepInputs::kButton2) || !cancelAction) return false;
    Vexa::PlaySound(sounds.cancel);
    cancelAction();
    return true;
}

}  // namespace

Selectable* FindFirstSelectable(const VexaScreen& screen) {
    Selectable* first = nullptr;
    for (Selectable* control : ControlsOf(screen)) {
        if (&control->Owner() == screen.firstSelectableGameObject.Get()) return control;
        const Vec2 offset = first ? CenterOf(*control) - CenterOf(*first) : Vec2{0};
        // Keeps the best so far. One at (300, 500) gives way to (400, 560), which is higher, and
        // to (100, 499.5), which is level within `kLevel` and further left.
        if (!first || (std::abs(offset.y) < kLevel ? offset.x < 0 : offset.y > 0)) first = control;
    }
    return first;
}

void HighlightOption(Selectable* option) {
    EventSystem::SetSelected(option ? &option->Owner() : nullptr);
    if (!option) return FocusRing::Remove();
    // A selection made without keys leaves the ring hidden; one already showing follows it.
    if (FocusRing::shown) FocusRing::MoveTo(option->Owner());
}

bool DefaultNavigationSystem(const VexaScreen& screen, const StepInputs& inputs, const Sounds& sounds,
                             const std::function<void()>& cancelAction) {
    if (!EventSystem::IsEnabled()) return false;
    // Keeps only buttons that went down in this step: with left held (1) and up added (current 5),
    // 5 & ~1 leaves 4, so a held button acts once.
    const std::uint32_t player1 = inputs.player1CurrentInputs & ~inputs.player1PreviousInputs;
    const std::uint32_t player2 = inputs.player2CurrentInputs & ~inputs.player2PreviousInputs;
    // Player 2 is heard only if player 1 and the keyboard used nothing in this step.
    return Navigate(screen, player1 | KeysPressed(), sounds, cancelAction) ||
           Navigate(screen, player2, sounds, cancelAction);
}

}  // namespace brawn::VexaScreenExtensions
