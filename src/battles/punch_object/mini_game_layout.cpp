/*
 * Lays out the mini-game's HUD and stores the parts that change later in the `MiniGameUiListiner`.
 * The HUD sits in the safe area and starts inactive, to be switched on by the listener. The
 * needle, the punch button and the retry offer are separate groups because they are shown and
 * hidden independently. The pause menu hangs on the canvas itself, outside the HUD.
 */
#include "battles/punch_object/mini_game_module_manager.h"
#include "battles/punch_object/mini_game_ui_listener.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "framework/widgets/needle_gauge.h"

namespace brawn {
namespace {

using namespace kit;
using Ui = MiniGameUiListiner;

// Title, picture and bar start without the target's data; `ShowTarget` and `ShowHealth` fill them
// in.
void AddTargetBar(GameObject& hud, Ui& ui) {
    ui.healthImage = Bar(hud, Top(30, 160, 650, 84), palette::kDanger);
    ui.modelTitle = Label(hud, Top(50, 72, 600), "", kLabel.Left());
    ui.modelAvatar = Icon(Panel(hud, Top(-400, 125, 220, 220)), Center(0, 0, 190), "target");
    ui.pauseBtn =
        WayBack(RoundButton(hud, TopRight(95, 125), palette::kPlayer, "pause", Call<&Ui::Pause>(ui))).root;
    // Beside the punching machine's POWER sign, which stands at the top of the right half, and never on it.
    ui.verdict = Label(hud, Top(-265, 330, 490, 150), "", kTitle.Sized(112).Colored(palette::kCoin));
    // Starts hidden; the listener turns it off and on again to bring in a new word.
    ui.verdict->Owner().SetActive(false).Add<PopIn>(0.0f, 0.3f);
}

void AddControls(GameObject& hud, Ui& ui) {
    // Kept apart from `powerbutton`, so that the retry offer can take the button away and leave
    // the needle in view.
    ui.speedometer = Group(hud);
    ui.animatedNeedle = AddNeedleGauge(*ui.speedometer, Bottom(-190, 240));
    ui.powerbutton = Group(hud, Bottom(330, 240, 360, 460));
    const ButtonParts punch = RoundButton(*ui.powerbutton, Center(0, -60, 300, 300), palette::kDanger,
                                          "glove", Call<&Ui::clickPunchBtn>(ui));
    Label(*punch.face, Bottom(0, 10, 300), "Punch", kHeading);
    punch->Add<Pulse>();
    ui.punchButton = punch.root;
    GameObject& rack = Plate(*ui.powerbutton, Top(0, 55, 340, 116), palette::kShade).Owner();
    // The middle glove is index 1, so three gloves stand at -105, 0 and 105; being 96 wide, they
    // leave gaps of 9.
    for (int i = 0; i < punch_rules::kPunches; ++i)
        ui.punchCounters.emplace_back(Icon(rack, Center(105.0f * float(i - 1), 0, 96), "glove").Owner());
}

// No dim: the first punch of the retry is timed on the needle, which swings on below.
GameObject& AddRetryOffer(GameObject& hud, Ui& ui) {
    const PlateParts panel = Panel(hud, Center(0, 130, 860, 560));
    Ribbon(panel, Top(0, 0), "Still standing!", palette::kOrange);
    Label(panel, Top(0, 160, 760, 130), "Have two more punches. Watch the needle: this throws the first!",
          kBody);
    Pill(panel, Bottom(0, 235, 620), palette::kGo, "Punch again", Call<&Ui::watchVideoBtnClick>(ui), "glove");
    TextButton(panel, Bottom(0, 85), "No thanks", Call<&Ui::noThankxBtnClick>(ui));
    panel->Add<PopIn>();
    return panel->SetActive(false);
}

GameObject& AddPauseMenu(GameObject& canvas, Ui& ui, MiniGameModuleManager& game) {
    const DialogParts dialog = Dialog(canvas, "Paused", {820, 620});
    GameObject& buttons = Column(*dialog.content, Center(), 40);
    Pill(buttons, Sized(620, 170), palette::kGo, "Resume", Call<&Ui::Resume>(ui), "play");
    Pill(buttons, Sized(620), palette::kDanger, "Home", Call<&MiniGameModuleManager::Leave>(game), "home");
    return dialog->SetActive(false);
}

}  // namespace

// `HideControls` and `SetPaused` use these groups as they are, so all of them must be built before
// play begins.
void BuildMiniGameHud(Ui& ui, MiniGameModuleManager& game) {
    GameObject& canvas = ui.Owner().AddChild("Canvas");
    canvas.Add<Canvas>(sorting::kHub);
    GameObject& hud = SafeArea(canvas).SetActive(false);
    ui.canvasContainer = hud;
    AddTargetBar(hud, ui);
    AddControls(hud, ui);
    ui.watchVideoPanel = AddRetryOffer(hud, ui);
    ui.pauseMenu = AddPauseMenu(canvas, ui, game);
}

}  // namespace brawn
