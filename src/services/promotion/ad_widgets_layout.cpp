/*
 * Lays out the four promotion widgets as templates. Each build function adds the script to the
 * root, then the visuals, and ties any button to a method of that script.
 */
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "services/promotion/ad_widgets.h"

namespace brawn {

using namespace kit;

Template LoadingAdOverlay() {
    const auto build = [](GameObject& root) {
        root.Add<LoadingAdScript>();
        root.Add<Canvas>(sorting::kAlerts);
        Dim(root);
        Sunburst(root, Center(0, 120, 640, 640), palette::kVideo);
        Icon(root, Center(0, 120, 280), "video").Owner().Add<Pulse>();
        Label(root, Center(0, -140), "Loading ad...", kHeading);
    };
    return {"LoadingAd", build};
}

Template AdBreakNotice() {
    const auto build = [](GameObject& root) {
        // Keeps the default `LifeTime`, so the notice stands for three seconds before the script
        // asks for the ad and destroys it.
        root.Add<intersitialads>();
        root.Add<Canvas>(sorting::kAlerts);
        GameObject& plate = Plate(SafeArea(root), Top(0, 420, 560, 130), palette::kShade).Owner();
        plate.Add<PopIn>();
        IconLabel(plate, Stretch(20), "video", "Ad break");
    };
    return {"AdBreak", build};
}

Template CoinsForVideoCard() {
    const auto build = [](GameObject& root) {
        auto& item = root.Add<StoreItemButton>();
        const ButtonParts button =
            Pressable(root, Sized(300, 400), Call<&StoreItemButton::WatchAd_Coins>(item));
        // The "+40" is only a caption: the click passes no amount, so changing it here does not
        // change the reward.
        Card(*button.face, Stretch(), palette::kVideo, "+40", "coin_pile", "Free", "video");
    };
    return {"CoinsForVideo", build};
}

Template CrossPromotionSlide(PromoData app, std::string title, std::string icon) {
    // Captures by copy because the template outlives this call; references to the parameters would
    // dangle by the time it is built.
    const auto build = [=](GameObject& root) {
        auto& slide = root.Add<slidercrosspromotion>();
        // The click handler reads the package name from here to form the store address.
        slide.crossPromoData = app;
        const PlateParts panel = Panel(root, Sized(920, 240));
        panel->Add<PopIn>();
        Icon(panel, Left(130, 0, 170), icon);
        Label(panel, Left(420, 30, 360), title, kLabel.Left());
        Label(panel, Left(420, -40, 360, 60), "Ad", kBody.Left());
        Pill(panel, Right(170, 0, 270, 130), palette::kGo, "Get",
             Call<&slidercrosspromotion::downloadBtnClick>(slide));
    };
    return {"CrossPromotion", build};
}

}  // namespace brawn
