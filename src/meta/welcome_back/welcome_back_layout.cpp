/*
 * Builds the welcome-back page as a hidden dialog and hands the controller the parts that each
 * offer changes: picture, title, bubble text and claim button. "No thanks" is the same for each
 * offer, so it is bound here once.
 */
#include "framework/ui_kit/kit.h"
#include "meta/welcome_back/welcome_back_controller.h"

namespace brawn {

using namespace kit;

GameObject& AddWelcomeBackPage(GameObject& parent) {
    // Hidden before the controller is added, so that the page is not shown while its references
    // are still being filled.
    GameObject& page = Group(parent, Stretch(), "WelcomeBackPage").SetActive(false);
    auto& welcome = page.Add<WelcomeBackController>();
    welcome.Money = IconSprite("coin_pile");

    const DialogParts dialog = Dialog(page, "Good to see you!", {900, 1280}, {}, palette::kPink);
    welcome.BubbleText = dialog.title;

    GameObject& showcase = Plate(*dialog.content, Across(Anchor::kTop, 390, 760), palette::kPlayer).Owner();
    GameObject& rays = Group(showcase, Stretch(10));
    rays.Add<RectMask>();
    Sunburst(rays, Center(0, 40, 1100), palette::kPanel);
    welcome.OfferedItemImage = Icon(showcase, Center(0, 50, 640), "gift");
    welcome.Title = Label(showcase, Bottom(0, 75, 740), "", kNumber.Sized(96));

    // Bound to the offer once it is chosen.
    const ButtonParts claim =
        VideoPill(*dialog.content, Bottom(0, 215, 600, 170), "Claim", {"ClaimGift", [] {}});
    claim->Add<Pulse>();
    welcome.Claim = claim.button;
    TextButton(*dialog.content, Bottom(0, 50), "No thanks", Call<&WelcomeBackController::NoThanks>(welcome));
    return page;
}

}  // namespace brawn
