/*
 * Builds the prize wheel's screen and the badge that announces a free spin. BuildWheel adds the
 * SpinningWheel first, and the helpers then fill its references as they create the wheel, the
 * controls and the result box. The sectors are laid out from `kPrizes`, the same table that holds
 * the stopping angles, so the order and size of the sectors must agree with those angles. What
 * turns hangs from the face, and what stands still hangs from the wheel around it. Texts left
 * blank here are filled in by SpinningWheel at run time.
 */
#include "engine/audio/audio_source.h"
#include "framework/ui_kit/kit.h"
#include "framework/widgets/confetti.h"
#include "meta/wheel/spinning_wheel.h"
#include "meta/wheel/wheel_rim.h"

namespace brawn {
namespace {

using namespace kit;
using namespace WheelRules;

constexpr float kFaceRadius = 400;
constexpr float kRimSize = 980;
// Lies between the edge of the face at 400 and the edge of the rim at 490.
constexpr float kBulbRadius = 436;
// A multiple of 6, because WheelRim lights three bulbs in every six during a spin; with any other
// count the pattern would break where the circle closes.
constexpr int kBulbs = 24;
// Shared by the wheel and the sunburst behind it, so that both keep one centre.
constexpr float kWheelHeight = 10;

struct Sector {
    const Prize& prize;
    Color color;
};

/// The wheel never stops on its last sector, so that one repeats a prize rather than promise another.
constexpr Sector kFace[kSectors]{{kPrizes[0], palette::kPlayer}, {kPrizes[1], palette::kVideo},
                                 {kPrizes[2], palette::kOrange}, {kPrizes[3], palette::kGo},
                                 {kPrizes[4], palette::kCoin},   {kPrizes[2], palette::kPink}};

// Sits on the button's face, not on the badge that it switches, so hiding the badge leaves it
// running. It reads the stored time anew at each update and needs no word from the wheel's screen.
class FreeSpinBadge final : public Component {
public:
    explicit FreeSpinBadge(Ref<GameObject> badge) : badge_(badge) {}

    // Sets the badge right at once, without waiting for the next update.
    void OnEnable() override { Update(); }
    void Update() override { badge_->SetActive(SecondsToWait() <= 0); }

private:
    Ref<GameObject> badge_;
};

Image& Art(GameObject& parent, const Place& place, const std::string& name, Color tint = kWhite) {
    return Picture(parent, place, ShapeSprite("wheel/" + name), tint);
}

/// A square on a circle, `index` of `count` clockwise from the top.
Place Round(float radius, int index, int count, float size) {
    // Sine gives x and cosine gives y, which starts the circle at the top: of 24 bulbs, number 0
    // is at (0, 436) and number 6 at (436, 0), on the right.
    const float angle = 2 * kPi * index / count;
    return Center(radius * std::sin(angle), radius * std::cos(angle), size, size);
}

void AddSector(GameObject& face, int index) {
    const auto& [prize, color] = kFace[index];
    GameObject& sector = Group(face, Stretch(), "Sector");
    // The half step puts the sector's edge, not its middle, at the top. Sector 2 is turned by -150
    // degrees and so covers 120 to 180 clockwise, which takes in its stops of 125 to 174. The
    // parts below are placed straight up and turn with the group.
    sector.SetLocalRotation(Euler(0, 0, -kSectorDegrees * (index + 0.5f)));
    Art(sector, Center(0, 200, 420, 420), "sector", color);
    Picture(sector, Center(0, 205, 230, 230), ShapeSprite("glow"), WithAlpha(kWhite, 0.6f));
    Icon(sector, Center(0, 205, 140), SpinningWheel::IconOf(prize));
    if (prize.type == RewardType::Coins) {
        Label(sector, Center(0, 322, 280, 110), std::to_string(prize.coins), kLabel.Sized(98));
    } else {
        Label(sector, Center(0, 318, 290, 80), prize.type == RewardType::Retry ? "Free spin" : "Nothing");
    }
}

void AddWheel(GameObject& stage, SpinningWheel& screen) {
    GameObject& wheel = Group(stage, Center(0, kWheelHeight, kRimSize, kRimSize), "Wheel");
    GameObject& face = Group(wheel, Center(0, 0, 2 * kFaceRadius, 2 * kFaceRadius), "Face");
    for (int index = 0; index < kSectors; ++index) AddSector(face, index);
    // Only the face is handed over for turning; rim, bulbs, hub and pointer belong to the wheel
    // and stay put.
    screen.spinningWheel = face;

    Art(wheel, Stretch(), "rim");
    WheelRim& rim = wheel.Add<WheelRim>();
    screen.rim = rim;
    // Pegs are children of the face and travel with it. Twelve of them stand 30 degrees apart, one
    // on each sector's edge and one at its middle.
    for (int peg = 0; peg < WheelRim::kPegs; ++peg) Art(face, Round(383, peg, WheelRim::kPegs, 26), "peg");
    for (int index = 0; index < kBulbs; ++index) {
        GameObject& bulb = Art(wheel, Round(kBulbRadius, index, kBulbs, 44), "peg", palette::kOrange).Owner();
        // Only the glow is listed, so an unlit bulb still shows its orange base. The order
        // matters, since WheelRim takes the place in the list as the bulb's number.
        rim.lights.push_back(Art(bulb, Center(0, 0, 110, 110), "bulb").Owner());
    }
    Art(wheel, Center(0, 0, 200, 200), "hub");
    Icon(wheel, Center(0, 4, 104), "power").Owner().Add<Pulse>();

    rim.pointer = Group(wheel, Center(0, 468, 10, 10), "Pointer");
    // Hung below the centre of its small group, so that turning the group swings the tip.
    Art(*rim.pointer, Center(0, -25, 130, 180), "pointer");
}

void AddControls(GameObject& stage, SpinningWheel& screen) {
    GameObject& ready =
        Label(stage, Center(0, -548, 520), "Free spin ready!", kLabel.Colored(palette::kCoin)).Owner();
    ready.Add<Pulse>();
    // Takes the same spot as the "ready" label; ShowState shows one or the other.
    GameObject& waiting = Group(stage, Center(0, -548, 540, 80), "Waiting");
    Label(waiting, Left(130, 0, 260), "Free spin in", kCaption.Right());
    screen.Timer = IconLabel(waiting, Right(130, 0, 270), "clock", "", kLabel.Sized(50).Left()).label;

    const ButtonParts spin =
        Pill(stage, Center(-245, -730, 490, 170), palette::kGo, "", Call<&SpinningWheel::Spin>(screen));
    screen.spinBtn = spin.button;
    screen.firstSelectableGameObject = spin.root;
    const Place words = Stretch({34, 4, 34, 28});
    GameObject& free = Label(*spin.face, words, "Spin free", kLabel.Sized(68)).Owner();
    free.Add<Pulse>();
    GameObject& priced = Group(*spin.face, words, "Price");
    Label(priced, Left(100, 0, 190), "Spin", kLabel.Sized(68));
    IconLabel(priced, Right(115, 0, 220), "coin", std::to_string(kSpinPrice), kLabel.Sized(62));
    // Each list pairs a line above the buttons with a face of the spin button, so that both change
    // together.
    screen.freeFaces = {ready, free};
    screen.waitingFaces = {waiting, priced};

    screen.watchAdbtn = VideoPill(stage, Center(265, -730, 450, 170), "Spin",
                                  Call<&SpinningWheel::WatchVideoAdsClicked>(screen))
                            .button;
}

// Low on the screen, so that the pointer and the prize under it stay in view.
void AddResult(GameObject& root, SpinningWheel& screen) {
    const DialogParts dialog = Dialog(root, "", {900, 830}, {}, palette::kPink);
    dialog.window->Get<RectTransform>()->anchoredPosition.y = -420;
    dialog->Get<Image>()->color.a = 0.35f;
    screen.dialogueBox = dialog.root;
    screen.rewardTitle = dialog.title;
    screen.rewardRays = Sunburst(*dialog.content, Top(0, 175, 560, 560));
    screen.rewardImage = Icon(*dialog.content, Top(0, 175, 280), "coin");
    screen.rewardImage->Owner().Add<Pulse>(0.1f);
    screen.rewardText = Label(*dialog.content, Top(0, 390, 740, 90), "", kBody.Sized(56));
    // Closes the box and no more, for the prize was paid before the box opened.
    Pill(*dialog.content, Bottom(0, 80), palette::kGo, "OK", Call<&SpinningWheel::CloseDialogueBox>(screen));
}

void BuildWheel(GameObject& root) {
    auto& screen = root.Add<SpinningWheel>();
    // The way back rebuilds the world at once, under a loading screen that must not be kept waiting.
    screen.hasFadeOut = false;
    // Loops because a spin lasts 5 to 9 seconds, whatever the length of the clip; DistributeReward
    // stops it.
    root.Add<AudioSource>().loop = true;

    Backdrop(root, palette::kVideo);
    GameObject& safe = SafeArea(root);
    Sunburst(safe, Center(0, kWheelHeight, 1900, 1900), palette::kPink);
    GameObject& stage = Group(safe, Stretch(), "Stage");
    stage.Add<PopIn>();
    Art(stage, Center(0, -470, 720, 320), "stand");
    Ribbon(stage, Center(0, 615, 720, 150), "Lucky wheel", palette::kPink);
    AddWheel(stage, screen);
    AddControls(stage, screen);
    // Leaves directly, without the check in OnBackBtn. What holds it back during a spin is
    // ShowState, which makes the button unresponsive.
    screen.backBtn = RoundButton(safe, TopRight(100, 80), palette::kDanger, "close",
                                 Call<&SpinningWheel::GoToMainMenuScreen>(screen))
                         .button;

    AddResult(root, screen);
    const PlateParts purse = Counter(root, TopLeft(192, kSafeTop + 80, 290, 88), "");
    screen.purse = purse.label;
    // Both the goal of the flying coins and the part that jumps when the balance changes.
    screen.purseCounter = purse.root;
    screen.confetti = Group(root, Stretch(), "Confetti").Add<Confetti>();
}

}  // namespace

Template SpinningWheelTemplate() {
    return {"SpinningWheel", BuildWheel};
}

void AddFreeSpinBadge(GameObject& face) {
    face.Add<FreeSpinBadge>(Badge(face).root);
}

}  // namespace brawn
