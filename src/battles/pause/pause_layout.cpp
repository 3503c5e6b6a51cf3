/*
 * Builds the pause screen from two dialogs, the menu and the question whether to give up, and
 * wires their buttons to the `DefaultPauseScreen` on the root.
 */
#include "battles/pause/default_pause_screen.h"
#include "framework/ui_kit/kit.h"

namespace brawn {

namespace {

using namespace kit;
using Pause = DefaultPauseScreen;

GameObject& AddMenu(GameObject& root, Pause& pause) {
    const DialogParts dialog = Dialog(root, "Paused", {820, 800});
    GameObject& buttons = Column(*dialog.content, Center(), 40);
    Pill(buttons, Sized(620, 170), palette::kGo, "Resume", Call<&Pause::ResumeGame>(pause), "play");
    Pill(buttons, Sized(620), palette::kPlayer, "Restart", Call<&Pause::Restart>(pause), "retry");
    // Home opens the question first, while Restart above acts at once.
    Pill(buttons, Sized(620), palette::kDanger, "Home", Call<&Pause::ShowBackToMenuConfirmationDialog>(pause),
         "home");
    return dialog;
}

GameObject& AddConfirmation(GameObject& root, Pause& pause) {
    const DialogParts dialog = Dialog(root, "Give up?", {880, 760}, {}, palette::kDanger);
    GameObject& content = *dialog.content;
    Icon(content, Top(0, 130, 230), "town");
    Label(content, Top(0, 330, 740, 130), "You will go back to town with no reward.", kBody);
    // Centres 396 apart and widths of 376 leave a gap of 20 between the two buttons.
    Pill(content, Bottom(-198, 95, 376), palette::kDanger, "Leave", Call<&Pause::HomeMenu>(pause));
    Pill(content, Bottom(198, 95, 376), palette::kGo, "Stay",
         Call<&Pause::HideBackToMenuConfirmationDialog>(pause));
    return dialog->SetActive(false);
}

void BuildPauseScreen(GameObject& root) {
    // The component comes first because the buttons are bound to it, and both fields must be
    // filled before the screen can switch between the dialogs.
    auto& pause = root.Add<Pause>();
    pause.menu = AddMenu(root, pause);
    pause.backToMenuConfirmationDialog = AddConfirmation(root, pause);
}

}  // namespace

Template PauseScreenTemplate() {
    return {"DefaultPauseScreen", BuildPauseScreen};
}

}  // namespace brawn
