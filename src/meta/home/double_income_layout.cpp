/*
 * Builds the doubled-coin offer as three hidden groups, a bubble, a timer and a pop-up, and leaves
 * references to them in the DefaultMainMenu. A tap on the bubble shows the pop-up, whose pill
 * calls ShowAdForDoubleIncome. Once that pays out, GiveDoubleIncome hides both and shows the
 * timer. FixedUpdate then drives the ring and the seconds through the two references that the
 * timer's builder stores.
 */
#include "meta/home/double_income_layout.h"

#include "framework/ui_kit/kit.h"
#include "meta/home/default_main_menu.h"

namespace brawn {
namespace {

using namespace kit;

/// The bubble and the timer take turns at this spot.
Place Corner() {
    return TopRight(115, 400, 170, 170);
}

// The operation runs long after this function has returned, so it keeps a Ref to the object and a
// copy of the flag.
Operation<> Showing(std::string name, GameObject& object, bool shown) {
    return {std::move(name), [object = Ref<GameObject>{object}, shown] { object->SetActive(shown); }};
}

void BuildBubble(GameObject& bubble, GameObject& popup) {
    bubble.Add<PopIn>(0, 0.4f);
    const ButtonParts button = IconButton(bubble, Stretch(), palette::kVideo, "coin_pile",
                                          Showing("OpenDoubleIncome", popup, true), "2X");
    button->Add<Bob>(Vec3{0, 12, 0});
    Icon(*button.face, TopLeft(10, 10, 76), "video");
}

void BuildTimer(GameObject& timer, DefaultMainMenu& home) {
    timer.Add<PopIn>(0, 0.4f);
    Sunburst(timer, Center(0, 0, 270));
    const MeterParts ring = Ring(timer, Center(0, 0, 170), palette::kVideo);
    ring.label->text = "2X";
    ring.label->color = palette::kCoin;
    home.incomeFillArea = ring.fill;
    GameObject& tag = Plate(timer, Bottom(0, -8, 130, 60), palette::kInk).Owner();
    // It starts empty because FixedUpdate writes the remaining seconds here.
    home.incomeSecondsLeft = Label(tag, Stretch(6), "", TextStyle{.size = 42, .capitals = false});
}

void BuildPopup(GameObject& popup, DefaultMainMenu& home) {
    const DialogParts dialog = Dialog(popup, "Double income", {860, 980},
                                      Showing("CloseDoubleIncome", popup, false), palette::kVideo);
    GameObject& content = *dialog.content;
    Sunburst(content, Top(0, 240, 600));
    Icon(content, Top(-50, 230, 340), "coin_pile").Owner().Add<Bob>();
    GameObject& factor = Label(content, Top(160, 320, 280), "2X", kNumber.Sized(170)).Owner();
    factor.SetLocalRotation(Euler(0, 0, 10)).Add<Pulse>(0.1f);
    // The 60 is typed into the text; kDoubleIncomeSeconds in home_timers.cpp must hold the same
    // number.
    Label(content, Bottom(0, 270, 700, 140), "Every repetition pays twice the coins for 60 seconds!", kBody);
    VideoPill(content, Bottom(0, 100), "Double it", Call<&DefaultMainMenu::ShowAdForDoubleIncome>(home))
        ->Add<Pulse>();
}

}  // namespace

void AddDoubleIncome(GameObject& root, DefaultMainMenu& home) {
    GameObject& offer = Group(root, Stretch(), "DoubleIncome");
    home.incomeOffer = offer;
    home.IncomeBubble = Group(offer, Corner(), "IncomeBubble").SetActive(false);
    home.incomeTimer = Group(offer, Corner(), "IncomeTimer").SetActive(false);
    home.doubleIncomePopup = Group(offer, Stretch(), "DoubleIncomePopup").SetActive(false);
    // The three groups must exist by now: the bubble's button needs the pop-up that it opens.
    BuildBubble(*home.IncomeBubble, *home.doubleIncomePopup);
    BuildTimer(*home.incomeTimer, home);
    BuildPopup(*home.doubleIncomePopup, home);
}

}  // namespace brawn
