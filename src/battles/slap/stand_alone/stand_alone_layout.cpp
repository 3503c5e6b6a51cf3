/*
 * Builds the hidden completion panel, the hidden row of bonus slaps and two loading covers, and
 * stores the panels' parts in the CanvasManager. Manager finds the covers later by tag or by name,
 * so the strings here must match those in its code.
 */
#include "battles/slap/canvas_manager.h"
#include "battles/slap/game_controller.h"
#include "battles/slap/global_values.h"
#include "battles/slap/stand_alone/manager.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

using namespace kit;

void AddCompletePanel(CanvasManager& hud) {
    const DialogParts dialog = Dialog(hud.Owner(), "Level clear!", {880, 1040}, {}, palette::kGo);
    hud.CompletePanel = dialog->SetActive(false);
    GameObject& content = *dialog.content;
    Sunburst(content, Top(0, 190, 520, 520));
    Icon(content, Top(0, 190, 300), "trophy");
    hud.CompleteCoinText = Counter(content, Top(-130, 440), "").label;
    hud.CompleteRewardText = Label(content, Top(190, 440, 260), "", kNumber.Sized(84));
    Pill(content, Bottom(0, 250, 660, 170), palette::kGo, "Get 5x", Call<&CanvasManager::Get5x>(hud),
         "coin_pile")
        ->Add<Pulse>();
    TextButton(content, Bottom(0, 80), "No thanks", Call<&CanvasManager::NoThanks>(hud));
}

void AddSlapsLeft(CanvasManager& hud) {
    GameObject& panel =
        Plate(SafeArea(*hud.enemyCorner.root), Bottom(0, 470, 330, 120), palette::kShade).Owner();
    hud.SlapPanel = panel.SetActive(false);
    GameObject& row = Row(panel, Center(), 6);
    // One icon for each slap that BonusRound puts into TurnLeft.
    for (int i = 0; i < GlobalValues::kBonusSlaps; ++i)
        hud.SlapIcons.emplace_back(Icon(row, Sized(96), "slap"));
}

/// A canvas of its own, whose first child is the picture.
GameObject& AddCover(GameObject& root, std::string name) {
    GameObject& cover = root.AddChild(std::move(name));
    cover.Add<Canvas>(sorting::kFade);
    // Must be the first child: Child(0) is what AddStandAlonePanels hides and Manager::Reload
    // shows.
    GameObject& wall = Backdrop(cover);
    Sunburst(wall, Center(0, 120));
    Icon(wall, Center(0, 120, 380), "slap").Owner().Add<Pulse>();
    Label(wall, Center(0, -260), "Loading", kHeading);
    return cover;
}

}  // namespace

void AddStandAlonePanels(GameObject& root, GameController& duel) {
    AddSlapsLeft(*duel.canvasmanager);
    AddCompletePanel(*duel.canvasmanager);
    // Visible from the start until Manager::Start hides it. The other cover stays active with only
    // its picture off, so that Reload can find it and has just the picture to switch on.
    AddCover(root, "Loading").tag = "Loading";
    AddCover(root, "LoadCanvas").Child(0).SetActive(false);
}

}  // namespace brawn
