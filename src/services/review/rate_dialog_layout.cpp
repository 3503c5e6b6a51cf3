/*
 * Builds the star dialog and the notice in code and wires them to their components. Each builder
 * adds the component before the buttons, so that they can bind to it, and then stores the widgets
 * that the component changes later. Templates carry the builders, and the star dialog's is
 * registered under two resource names.
 */
#include "engine/scene/resources.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "services/review/rate_dialog.h"

namespace brawn {
namespace {

using namespace kit;
using RateDialog = NativeAndroidRateDialogListener;

constexpr int kStars = 5;

void BuildRateDialog(GameObject& root) {
    root.Add<Canvas>(sorting::kAlerts);
    RateDialog& rate = root.Add<RateDialog>();
    rate.activeStar = IconSprite("star");
    rate.passiveStar = ShapeSprite("star_empty");

    // The title is left empty here because Start fills in the product name.
    const DialogParts dialog = Dialog(root, "", {920, 800}, Call<&RateDialog::laterBtnClicked>(rate));
    rate.title = dialog.title;
    rate.exitButton = dialog.close;
    GameObject& content = *dialog.content;
    Label(content, Top(0, 60, 780, 80), "Tap a star to rate the game.", kBody);
    for (int star = 0; star < kStars; ++star) {
        // The middle star, 2, sits at 0: the offsets are -310, -155, 0, 155 and 310. Stars 140
        // wide leave gaps of 15.
        const Place place = Top(155.0f * static_cast<float>(star - kStars / 2), 200, 140, 140);
        const ButtonParts button = Pressable(content, place, {});
        // starsClicked parses this name with std::stoi, so it must be the plain number and match
        // the star's position in rate.stars.
        button->name = std::to_string(star);
        button.button->AddListener("starsClicked",
                                   [&rate, object = button.root] { rate.starsClicked(object); });
        rate.stars.emplace_back(Picture(*button.face, Stretch(), rate.passiveStar));
    }
    rate.finalPanel = IconLabel(content, Top(0, 345, 600, 90), "heart", "Thank you!").root;
    rate.finalPanel->SetActive(false).Add<PopIn>();
    rate.rateButton =
        Pill(content, Bottom(0, 100), palette::kGo, "Rate", Call<&RateDialog::rateInStoreClicked>(rate))
            .button;
}

void BuildRateNotice(GameObject& root) {
    root.Add<Canvas>(sorting::kAlerts);
    auto& notice = root.Add<IOSRateMenuSupportManager>();
    GameObject& content = *Dialog(root, "Thank you!", {820, 640}).content;
    Icon(content, Top(0, 130, 220), "heart");
    const ButtonParts ok = Pill(content, Bottom(0, 100), palette::kGo, "",
                                Call<&IOSRateMenuSupportManager::okButtonCLicked>(notice));
    // Both labels share one place on the button; the notice's Start hides OK and shows Loading.
    notice.txt_Loading = Label(*ok.face, Center(0, 10, 440), "Loading...");
    notice.txt_Ok = Label(*ok.face, Center(0, 10, 440), "OK");
}

}  // namespace

Template RateDialogTemplate() {
    return {"RateDialog", BuildRateDialog};
}

Template RateNoticeTemplate() {
    return {"RateNotice", BuildRateNotice};
}

void RegisterRateDialogs() {
    Resources::Register(RateDialog::kResource, RateDialogTemplate());
    Resources::Register(RateDialog::kPortraitResource, RateDialogTemplate());
}

}  // namespace brawn
