/*
 * Builds the slap duel's HUD and connects it to the duel. AddSlapHud puts up the tap area, the two
 * corners, the gauge, the offers, the upgrade cards, the settings, the tutorial and the fail
 * panel, and stores what must change later in CanvasManager or GameController. Presses on the tap
 * area and the pause button go to the controller, those on offers and cards to the HUD. The cards
 * must exist before the tutorial, which takes references to them.
 */
#include "battles/slap/canvas_manager.h"
#include "battles/slap/game_controller.h"
#include "battles/slap/lose_panel.h"
#include "battles/slap/power_bar.h"
#include "battles/slap/settings_panel.h"
#include "battles/tutorial/slap_mode_tutorial.h"
#include "engine/animation/animation.h"
#include "engine/ui/selectable.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "framework/widgets/health_bar.h"
#include "framework/widgets/needle_gauge.h"
#include "framework/widgets/portrait_frame.h"
#include "framework/widgets/upgrade_button.h"

namespace brawn {

namespace {

using namespace kit;
using Hud = CanvasManager;

/// The cards and the offers stand either side of the gauge, under the slappers' feet.
constexpr float kSideX = 398;
// Also the height of the tutorial hand, and the base for the gauge, which sits 10 higher, so the
// whole row moves with it.
constexpr float kRowY = 175;
constexpr float kCardScale = 0.78f;

// Grows from 0.3 to full size in the first 0.2, holds until 1 and shrinks to nothing at 1.2, while
// rising 90 units, from -60 to 30. Ending at scale 0 keeps the number out of sight even if its
// object stays active.
PropertyClip FloatingDamage() {
    return PropertyClip{}
        .UniformScale("", {{0, 0.3f}, {0.2f, 1, Ease::OutBack}, {1, 1}, {1.2f, 0, Ease::InCubic}})
        .Position("", {{0, {0, -60, 0}}, {1.2f, {0, 30, 0}, Ease::OutCubic}});
}

Hud::Corner AddCorner(GameObject& root, Side side) {
    const bool left = side == Side::Left;
    // One set of offsets serves both corners; the helper chosen here decides which edge they count
    // from.
    const auto at = left ? TopLeft : TopRight;
    const Color color = left ? palette::kPlayer : palette::kDanger;
    GameObject& group = Group(root, Stretch(), left ? "PlayerCorner" : "EnemyCorner");
    Hud::Corner corner{.root = group};

    corner.bar = AddHealthBar(group, at(345, 335, 360, 76), color, side);
    corner.bar->lifeDownSpeed = 60;
    corner.portrait = AddPortraitFrame(group, at(102, 312, 160, 168), color);
    corner.name = Label(group, at(358, 268, 330, 0), "", left ? kCaption.Left() : kCaption.Right());

    corner.damage = Label(group, at(440, 460, 400, 0), "", kNumber.Sized(130));
    corner.damage->Owner().SetActive(false).Add<Animation>(FloatingDamage());
    return corner;
}

PowerBar& AddPowerBar(GameObject& safe) {
    NeedleGauge& gauge = AddNeedleGauge(safe, Bottom(0, kRowY + 10));
    // The bar shares the gauge's object, so deactivating the bar's owner hides the needle as well.
    PowerBar& bar = gauge.Owner().SetLocalScale(0.86f).Add<PowerBar>();
    bar.gauge = gauge;
    // Bubble and hand hang on the safe area, not on the gauge, so its scale of 0.86 and its hiding
    // do not touch them.
    bar.BackTut = Bubble(safe, Bottom(0, 500), "Tap now!")->SetActive(false);
    bar.Finger = TutorialHand(safe, Bottom(90, kRowY)).SetActive(false);
    return bar;
}

UpgradeButton& AddCard(GameObject& parent, float x, Color color, std::string_view icon, Operation<> buy) {
    // The slot carries the place and the scale, and the card is centred inside it, so the card's
    // own transform stays free.
    GameObject& slot = Group(parent, Bottom(x, kRowY), "Slot").SetLocalScale(kCardScale);
    return AddUpgradeButton(slot, Center(), color, "", icon, std::move(buy));
}

GameObject& AddOffer(GameObject& safe, float x, std::string title, std::string_view icon, Operation<> ask) {
    const ButtonParts button = Pressable(safe, Bottom(x, kRowY, 245, 300), std::move(ask));
    Card(*button.face, Stretch(), palette::kVideo, std::move(title), icon, "Free", "video");
    // Starts hidden; the caller keeps the returned object to bring the offer up.
    button->SetActive(false).Add<PopIn>(0.3f, 0.4f);
    return button;
}

void AddFailPanel(GameObject& root, Hud& hud) {
    // No closing call is passed here, unlike in the settings window: the ways on are the three
    // buttons below.
    const DialogParts dialog = Dialog(root, "Knocked out!", {880, 1040}, {}, palette::kDanger);
    hud.FailPanel = dialog->SetActive(false);
    GameObject& content = *dialog.content;
    Sunburst(content, Top(0, 190, 520, 520));
    Icon(content, Top(0, 190, 300), "slap");
    hud.FailCoinText = Counter(content, Top(-130, 440), "").label;
    hud.FailRewardText = Label(content, Top(190, 440, 260), "", kNumber.Sized(84));
    hud.onebutton =
        VideoPill(content, Bottom(0, 250, 660, 170), "One more slap", Call<&Hud::ShowAdForExtraSlap>(hud))
            .root;
    hud.onebutton->Add<Pulse>();
    hud.nothanksbutton = TextButton(content, Bottom(0, 80), "No thanks", Call<&Hud::FailNoThanks>(hud)).root;
    // LosePanel looks for the CanvasManager among its parents, so the dialog has to hang below the
    // HUD's root. "Continue" ends in the same FailNoThanks as "No thanks".
    hud.Restartbutton = Pill(content, Bottom(0, 170), palette::kGo, "Continue",
                             Call<&LosePanel::ShowLosePanel>(dialog->Add<LosePanel>()))
                            .root;
}

}  // namespace

CanvasManager& AddSlapHud(GameObject& root, GameController& controller) {
    root.Add<Canvas>(sorting::kBehindHeader);
    auto& hud = root.Add<Hud>();
    hud.gamecontroller = controller;
    // Linked both ways: purchases reach the gauge and the player through the controller, and hits
    // reach the health display through the HUD.
    controller.canvasmanager = hud;
    const ButtonParts tap = Pressable(root, Stretch(), Call<&GameController::Slap>(controller));
    // The needle would be long gone by the time the finger lifts.
    tap.button->clickOnPress = true;
    controller.TapButton = tap.root;

    hud.playerCorner = AddCorner(root, Side::Left);
    hud.enemyCorner = AddCorner(root, Side::Right);
    hud.LevelNo = Label(root, Top(0, 140, 260), "");
    hud.pauseButton = WayBack(RoundButton(root, TopRight(100, 140), palette::kPlayer, "pause",
                                          Call<&GameController::OnSlapModePause>(controller)))
                          .root;
    controller.StartText = Label(root, Top(0, 480), "Tap to slap!", kHeading.Sized(92)).Owner();
    controller.StartText->Add<Pulse>();

    GameObject& safe = SafeArea(root);
    controller.powerBar = AddPowerBar(safe);
    // The offers take the same spots as the cards below, full health at -398 like the health card,
    // so the two pairs would overlap if shown together.
    hud.maxHealthBtn = AddOffer(safe, -kSideX, "Full health", "heart", Call<&Hud::ShowAdForFullHealth>(hud));
    hud.doublePowerbtn = AddOffer(safe, kSideX, "Power x2", "flame", Call<&Hud::ShowAdForDoublePower>(hud));
    // One parent for both cards lets them be shown or hidden together.
    hud.buttonParent = Group(safe, Stretch(), "Upgrades");
    hud.HealthIncButton =
        AddCard(*hud.buttonParent, -kSideX, palette::kPink, "heart", Call<&Hud::IncreaseHealth>(hud));
    hud.PowerIncButton =
        AddCard(*hud.buttonParent, kSideX, palette::kOrange, "slap", Call<&Hud::IncreasePower>(hud));
    AddSettingsPanel(root, hud);
    SlapMode_Tutorial& lesson = AddSlapTutorial(root, *hud.HealthIncButton, *hud.PowerIncButton);
    lesson.heading = controller.StartText;
    hud.TutorialGirlImage = lesson.Owner();
    // Kept so that buying health or power can move the lesson on.
    hud.tutorial = lesson.Tutorial1->Get<Tutorial1>();
    AddFailPanel(root, hud);
    return hud;
}

}  // namespace brawn
