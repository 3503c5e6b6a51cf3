/*
 * Lays out the win and lose screens that follow a versus battle, and the multiplier dial on the
 * first. Each template's build function adds its screen component to the root, then a wall and a
 * page, and fills the page with bands from the top down. Parts that the screen needs later are
 * stored in its fields on the way, and several labels start as "0" or empty until then. The order
 * of creation also decides what is drawn in front.
 */
#include "engine/render/camera.h"
#include "framework/ui_kit/kit.h"
#include "framework/widgets/confetti.h"
#include "meta/after_battle/lose_screen.h"
#include "meta/after_battle/summary_meter.h"
#include "meta/after_battle/win_screen.h"
#include "meta/league/leaderboard_manager.h"

namespace brawn {

using namespace kit;

namespace {

using WinScreen = DefaultVersusModeAfterBattleScreen;
using LoseScreen = DefaultVersusModeAfterBattleLoseScreen;

constexpr Vec2 kDialSize{640, 400};
/// From the dial's centre to the pin of its needle.
constexpr float kPinDrop = 111;
constexpr float kZoneLabelRadius = 220;

/// Swells the number that the needle is over.
class ZoneLabel final : public Component {
public:
    ZoneLabel(Ref<SummaryMeter> meter, float degrees) : meter_(meter), degrees_(degrees) {}

    void LateUpdate() override {
        const int multiplier = SummaryMeter::MultiplierAt(degrees_);
        // Without the side, equal numbers to the left and right would swell together. Only the
        // sign of the needle's turn matters, and the middle label, at 0 degrees, passes on either
        // side.
        const bool sameSide = degrees_ * meter_->Handle->LocalRotation().z >= 0;
        const float goal = sameSide && meter_->multiplierValue == multiplier ? 1.3f : 1;
        // Covers 0.3 of the gap each frame: from 1 towards 1.3 it goes to 1.09, then 1.153.
        Owner().SetLocalScale(glm::mix(Owner().LocalScale().x, goal, 0.3f));
    }

private:
    Ref<SummaryMeter> meter_;
    float degrees_;
};

Template CloseUpCamera() {
    return {"CloseUp", [](GameObject& rig) {
                // The camera stands one unit along +z and is turned half round, so it looks back
                // at the rig's origin.
                rig.AddChild("Camera", {0, 0, 1}).SetLocalRotation(Euler(0, 180, 0)).Add<Camera>();
            }};
}

/// The wall hides whatever is left of the battle, which may be nothing. Returns the page in front of it, to
/// be filled in bands from the top down.
template <class Screen>
GameObject& AddPage(Screen& screen, Color wall, AudioClip jingle) {
    screen.hasFadeOut = false;
    screen.sounds = {.music = {"sounds/music_summary.wav"},
                     .onLoadSound = std::move(jingle),
                     .stopPreviousSoundEffectsOnLoad = true};
    screen.keySounds = {.moveCursor = {"sounds/click.wav"},
                        .confirm = {"sounds/click.wav"},
                        .cancel = {"sounds/panel_change.wav"}};
    screen.cameraObj = CloseUpCamera();
    Backdrop(screen.Owner(), wall);
    return Page(screen.Owner());
}

/// An emblem in the light, over the verdict.
void AddTitle(GameObject& page, std::string text, std::string_view emblem, Color light) {
    GameObject& title = Group(Band(page), Top(0, 248, 800, 170), "Title");
    Sunburst(title, Center(0, 110, 1300, 1300), light);
    GameObject& icon = Group(title, Center(0, 140, 190, 190));
    // The verdict has no delay, so the emblem follows it 0.2 seconds later. The entrance is on the
    // group and the bobbing on the picture inside, so they don't share a transform.
    icon.Add<PopIn>(0.2f, 0.2f);
    Icon(icon, Stretch(), emblem).Owner().Add<Bob>(Vec3{0, 14, 0});
    Label(title, Sized(900, 170), std::move(text), kTitle.Sized(140)).Owner().Add<PopIn>(0, 2);
}

/// A band that joins the page `delay` seconds after the title.
GameObject& Later(GameObject& page, float delay) {
    GameObject& group = Band(page);
    group.Add<PopIn>(delay);
    return group;
}

void AddOffer(GameObject& offer, WinScreen& screen) {
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& pile = Icon(offer, Bottom(side * 418, 396, 190), "coin_pile").Owner();
        // The negative scale mirrors the left pile. The last value is 1.2 on the left and 1.6 on
        // the right, which keeps the two from bobbing in step.
        pile.SetLocalScale({side, 1, 1}).Add<Bob>(Vec3{0, 12, 0}, 1.4f + 0.2f * side);
    }
    // Has to come before the video button, whose amount label is handed to this meter.
    screen.multiplierMeter = AddSummaryMeter(offer, Bottom(0, 490));

    const ButtonParts video =
        VideoPill(offer, Bottom(0, 212, 780, 164), "", Call<&WinScreen::Claim2X>(screen));
    // The pill's own icon and empty text give way to two pairs on its face: "Claim" on the left
    // and the amount on the right.
    video.icon->Owner().SetActive(false);
    IconLabel(*video.face, Left(220, 10, 340), "video", "Claim", kLabel.Sized(64));
    screen.multiplierMeter->multiplerText =
        IconLabel(*video.face, Right(215, 10, 340), "coin", "0", kNumber.Sized(72)).label;
    video->Add<Pulse>(0.035f);
    screen.RewardedAd = video.button;

    const ButtonParts plain =
        Pill(offer, Bottom(0, 62, 580, 112), palette::kGo, "0", Call<&WinScreen::Claim>(screen));
    screen.NoThanks = plain.button;
    screen.rewardTxt = plain.label;
    // Selection starts on the plain claim, not on the video.
    screen.firstSelectableGameObject = plain.root;

    // Takes the place of the two buttons, so it stays inactive until the screen wants it.
    screen.jackpot = IconLabel(offer, Bottom(0, 168, 940), "coin", "0", kNumber.Sized(170));
    screen.jackpot->SetActive(false).Add<PopIn>(0, 2.5f);
}

void BuildWin(GameObject& root) {
    auto& screen = root.Add<WinScreen>();
    GameObject& page = AddPage(screen, palette::kPlayer, {"sounds/victory.wav"});
    // Behind the page, so that what keeps falling never hides a number.
    GameObject& drizzle = Group(root, Stretch(), "Drizzle");
    drizzle.Add<Confetti>().rain = 12;
    // Index 0 is the wall, added first; taking 1 moves the page up and lets the drizzle fall
    // between them.
    drizzle.SetSiblingIndex(1);

    AddTitle(page, "You win!", "trophy", palette::kCoin);
    screen.manager = AddLadder(Band(page), Top(0, 688, 940, 656));
    AddOffer(Later(page, 0.3f), screen);
    screen.purse = Counter(root, TopLeft(192, kSafeTop + 80, 290, 88), "");
    // Added last, so unlike the drizzle this confetti falls in front of the page and the purse.
    screen.confetti = Group(root, Stretch(), "Confetti").Add<Confetti>();
}

void BuildLose(GameObject& root) {
    auto& screen = root.Add<LoseScreen>();
    GameObject& page = AddPage(screen, palette::kVideo, {"sounds/defeat.wav"});
    AddTitle(page, "Nice try!", "glove", WithAlpha(palette::kPanel, 0.5f));
    screen.manager = AddLadder(Band(page), Top(0, 745, 940, 760));

    GameObject& advice = Plate(Later(page, 0.2f), Bottom(0, 450, 940, 190), palette::kShade).Owner();
    Icon(advice, Left(115, 0, 160), "power").Owner().Add<Pulse>(0.1f);
    Label(advice, Center(90, 36, 700), "Come back stronger!", kLabel.Colored(palette::kCoin).Left());
    Label(advice, Center(90, -36, 700, 60), "Train, upgrade, and take that rank.",
          kBody.Sized(40).Colored(kWhite).Left());

    // Joins 0.15 seconds after the advice, so the buttons are the last to arrive.
    GameObject& ways = Later(page, 0.35f);
    const ButtonParts train = Pill(ways, Bottom(0, 240, 700, 164), palette::kGo, "Go train",
                                   Call<&LoseScreen::GoTOMAIN>(screen), "dumbbell");
    train->Add<Pulse>(0.035f);
    screen.firstSelectableGameObject = train.root;
    Pill(ways, Bottom(0, 78, 520, 126), palette::kPlayer, "Retry", Call<&LoseScreen::RestartlEVEL>(screen),
         "retry");
}

}  // namespace

SummaryMeter& AddSummaryMeter(GameObject& parent, const Place& place) {
    GameObject& dial = Picture(parent, place.OrSize(kDialSize), ShapeSprite("multiplier_dial")).Owner();
    auto& meter = dial.Add<SummaryMeter>();
    // The labels and the needle are children of this point, so they share one centre and an angle
    // means the same for both.
    GameObject& pin = Group(dial, Center(0, -kPinDrop, 1, 1), "Pin");
    for (const float degrees : {-85.0f, -46.0f, 0.0f, 46.0f, 85.0f}) {
        // Positive angles turn to the left: 46 degrees puts a label at about x -158, y 153 from
        // the pin.
        const Vec3 at = Euler(0, 0, degrees) * Vec3{0, kZoneLabelRadius, 0};
        Label(pin, Center(at.x, at.y, 150), "x" + std::to_string(SummaryMeter::MultiplierAt(degrees)),
              kNumber.Sized(degrees == 0 ? 84 : 64).Colored(kWhite))
            .Owner()
            .Add<ZoneLabel>(meter, degrees);
    }
    // Can be set after the labels, since they first read it in `LateUpdate`; coming later also
    // draws the needle over them.
    meter.Handle = Group(pin, Sized(1, 1), "Handle");
    // Centred 70 above the pin and 260 high, the needle reaches from 60 below it to 200 above,
    // just short of the middle of the labels at 220.
    Picture(*meter.Handle, Center(0, 70, 120, 260), ShapeSprite("multiplier_needle"));
    return meter;
}

Template WinScreenTemplate() {
    return {"DefaultVersusModeAfterBattleScreen", BuildWin};
}

Template LoseScreenTemplate() {
    return {"DefaultVersusModeAfterBattleLoseScreen", BuildLose};
}

}  // namespace brawn
