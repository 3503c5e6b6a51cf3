/*
 * Builds the canvas, gauges, buttons, offer and lesson of a gym mode, and leaves handles to them
 * in the mode's fields. AddGymButtons has to run first, because the later steps dereference the
 * canvas and the groups that it creates; AddTrainingControls calls it and adds the HUD.
 * AddVariationOffer then fills the empty groups, and AddTrainingLesson needs the back button that
 * AddTrainingControls stores. Draw order follows the order of creation, so moving a call can put
 * one part over another.
 */
#include "sandbox/training/training_layout.h"

#include "engine/render/model_picture.h"
#include "engine/ui/selectable.h"
#include "framework/gym/gym_modes.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "sandbox/training/auto_tap_timer.h"
#include "sandbox/training/exercises.h"
#include "sandbox/training/training_hud.h"

namespace brawn {
namespace {

using namespace kit;

// The buttons stand on the edges, just above the upgrade cards.
constexpr float kEdge = 115;
constexpr float kLowRow = 690;
constexpr float kHighRow = 910;
constexpr float kButtonSize = 170;

Place BackPlace() {
    return BottomLeft(kEdge, kLowRow, 150, 150);
}

Place AutoTapPlace() {
    return BottomRight(kEdge, kLowRow, kButtonSize, kButtonSize);
}

/// A layer that keeps its own place in the order, wherever the buttons' canvas is moved.
GameObject& Layer(GameObject& canvas, std::string name, int order) {
    GameObject& layer = Group(canvas, Stretch(), std::move(name));
    layer.Add<Canvas>(order).overrideSorting = true;
    return layer;
}

ButtonParts VideoButton(GameObject& parent, const Place& place, std::string_view icon, Operation<> operation,
                        std::string caption) {
    const ButtonParts parts =
        IconButton(parent, place, palette::kVideo, icon, std::move(operation), std::move(caption));
    Icon(*parts.face, TopLeft(8, 8, 76), "video");
    return parts;
}

/// The offer stands aside for a player who goes on training: a tap anywhere on it closes it and trains,
/// on its buttons too while they take no press.
class TrainThrough final : public PointerHandler {
public:
    TrainThrough(GymModes& mode, CanvasGroup& card) : mode_(mode), card_(card) {}

    // While the card is still arriving, this takes the press ahead of the card's buttons;
    // afterwards they get their own.
    bool InterceptsPress() const override { return card_->IsArriving(); }
    // Without this, the press that closes the offer would stop here and not reach the tap area.
    bool PassesPressOn() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { mode_->TogglePopUpButton(false); }

private:
    Ref<GymModes> mode_;
    Ref<CanvasGroup> card_;
};

TrainingHud& AddHud(GameObject& canvas) {
    GameObject& layer = Layer(canvas, "Hud", sorting::kTouchControls + 1);
    TrainingHud& hud = layer.Add<TrainingHud>();

    GameObject& tapArea = Group(layer, Stretch(), "TapArea");
    // Gives a touch the same key that TrainingMode::Update reads, so touch and keyboard share one
    // path. The tap counts when the key is released, while the ring below appears on the press.
    tapArea.Add<KeyButton>("Tap", Key::D);
    tapArea.Add<PointerArea>().onDown.Subscribe(hud, &TrainingHud::MarkTouch);

    hud.staminaBar = Bar(layer, Top(10, 300, 560, 70), palette::kGo, "bolt");
    hud.staminaBar->Add<PopIn>();
    hud.comboBar = Bar(layer, Top(10, 390, 440, 58), palette::kOrange, "flame");
    // Hidden until TrainingHud::Show finds a combo above zero.
    hud.comboBar->SetActive(false).Add<PopIn>();
    return hud;
}

}  // namespace

GymButtons AddGymButtons(GymModes& mode, Operation<> exit, Operation<> autoTap) {
    GameObject& canvas = mode.Owner().AddChild("Canvas");
    mode.btnCanvas = canvas.Add<Canvas>(sorting::kHub - 1);

    const ButtonParts autoPunch = VideoButton(canvas, AutoTapPlace(), "auto_tap", std::move(autoTap), "Auto");
    autoPunch->Add<PopIn>();
    // Stands in the auto-tap button's corner and starts hidden; the AutoTapTimer added to it at
    // the end runs the countdown on it.
    const MeterParts ring = Ring(canvas, BottomRight(kEdge, kLowRow + 14, 136, 136), palette::kCoin);
    ring->SetActive(false).Add<PopIn>();

    mode.popUpButton = Group(canvas, Stretch(), "VariationButton").SetActive(false);
    const ButtonParts back =
        WayBack(RoundButton(canvas, BackPlace(), palette::kDanger, "back", std::move(exit)));
    back->Add<PopIn>();
    mode.variationPopUp = Layer(canvas, "VariationPopUp", sorting::kHub + 2).SetActive(false);
    return {back.root, autoPunch.button, ring->Add<AutoTapTimer>(ring)};
}

void AddTrainingControls(TrainingMode& mode, Operation<> exit) {
    const GymButtons buttons =
        AddGymButtons(mode, std::move(exit), Call<&TrainingMode::ShowAdForAutoClick>(mode));
    // Both come when the camera has arrived.
    mode.BackButton = buttons.BackButton->SetActive(false);
    mode.autoPunch = buttons.autoPunch;
    mode.autoPunch->Owner().SetActive(false);
    mode.autoTapTimer = buttons.autoTapTimer;
    // The HUD hangs under the mode's canvas, so hiding that canvas in TrainingMode::Exit hides the
    // HUD as well.
    mode.hud = AddHud(mode.btnCanvas->Owner());
}

void AddVariationOffer(GymModes& mode, Operation<> buy, const VariationOffer& offer) {
    VideoButton(*mode.popUpButton, BottomRight(kEdge, kHighRow, kButtonSize, kButtonSize), "gift",
                Call<&GymModes::TogglePopUpButton>(mode, true), "New")
        ->Add<Pulse>();

    const DialogParts dialog = Dialog(*mode.variationPopUp, offer.title, {900, 1100},
                                      Call<&GymModes::TogglePopUpButton>(mode, false), palette::kVideo);
    mode.offerCard = dialog.window->GetOrAdd<CanvasGroup>();
    dialog->Add<TrainThrough>(mode, *mode.offerCard);
    Sunburst(*dialog.content, Top(0, 290, 700, 700));
    // Rendered at 448 by 336 and shown at 720 by 540: both are 4 to 3, so the prop is enlarged
    // without being distorted. If one size changes, the other must keep the ratio.
    const auto& prop = dialog.content->Add<ModelPicture>(
        offer.model, ModelPicture::Options{.width = 448, .height = 336, .yaw = 195});
    Picture(*dialog.content, Top(0, 290, 720, 540), Sprite{prop.Texture()});
    Label(*dialog.content, Bottom(0, 270, 740, 130), offer.pitch, kBody);
    VideoPill(*dialog.content, Bottom(0, 100), "Get it", std::move(buy))->Add<Pulse>();
}

void AddTrainingLesson(BackSquatMode& mode) {
    GameObject& canvas = mode.btnCanvas->Owner();
    mode.FingerTutortial = TutorialHand(canvas, Bottom(170, 560)).SetActive(false);

    // Over the other buttons, but under the one that it asks for.
    mode.Tutorial = Dim(canvas).SetActive(false);
    // AddGymButtons creates the back button after the auto-tap button, its ring and the offer
    // button, so taking the back button's index puts the dimmer above those three and below the
    // back button.
    mode.Tutorial->SetSiblingIndex(mode.BackButton->SiblingIndex());

    GameObject& free = Group(canvas, Stretch(), "TutorialAutoPunch").SetActive(false);
    // Takes the place of the usual auto-tap button and covers it, so the same spot leads to
    // TurtoialAutoClick instead of an ad. Its group is created after the dimmer, which keeps it on
    // top.
    IconButton(free, AutoTapPlace(), palette::kGo, "auto_tap", Call<&BackSquatMode::TurtoialAutoClick>(mode),
               "Free")
        ->Add<Pulse>();
    Bubble(free, BottomRight(330, kHighRow, 600), "Let auto-tap lift for you, free!")->Add<PopIn>();
    // On the button's shoulder, clear of the word under it.
    TutorialHand(free, BottomRight(kEdge - 45, kLowRow + 50));
    mode.TutorialAutoPunch = free;

    GameObject& finger = Group(canvas, Stretch(), "Finger").SetActive(false);
    Bubble(finger, BottomLeft(330, kHighRow, 600), "Great set! Now go and see the town.")->Add<PopIn>();
    TutorialHand(finger, BottomLeft(kEdge + 20, kLowRow - 20));
    mode.Finger = finger;
}

}  // namespace brawn
