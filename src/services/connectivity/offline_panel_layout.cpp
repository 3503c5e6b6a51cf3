/*
 * Builds the object that carries the connection watch, its canvas and the dialog that it shows and
 * hides, and offers the whole as a template.
 */
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "services/connectivity/internet_check_script.h"

namespace brawn {
namespace {

using namespace kit;

void BuildWatch(GameObject& root) {
    auto& watch = root.Add<InternetCheckScript>();
    root.Add<Canvas>(sorting::kSystem);

    const DialogParts dialog = Dialog(root, "No internet", {900, 1080}, {}, palette::kDanger);
    GameObject& content = *dialog.content;
    Sunburst(content, Top(0, 240, 600, 600), palette::kPlayer);
    Icon(content, Top(0, 240, 340), "no_wifi").Owner().Add<Bob>();
    Label(content, Top(0, 510, 760), "Take a breather!", kHeading.Colored(palette::kCoin));
    Label(content, Top(0, 630, 740, 130), "The game is paused until you are back online.", kBody);
    Pill(content, Bottom(0, 100, 600), palette::kGo, "Try again", Call<&InternetCheckScript::TryAgain>(watch),
         "retry")
        ->Add<Pulse>(0.03f);
    // The watch reads this object's active state as its memory of being offline. Starting hidden
    // makes the first failed check count as a change, which plays the sound.
    watch.timeoutMenu = dialog->SetActive(false);
}

}  // namespace

Template ConnectivityWatch() {
    return {"InternetCheck", BuildWatch};
}

}  // namespace brawn
