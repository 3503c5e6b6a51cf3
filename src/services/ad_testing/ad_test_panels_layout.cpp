/*
 * Builds two debug panels in code and wires their buttons to the components that do the work. Each
 * builder adds its component to the root first, because the buttons bind to it, and then hands it
 * the label it writes into. The templates at the end pair a name with a builder.
 */
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "services/ad_testing/ad_test_panels.h"
#include "services/ads/ad_controller.h"

namespace brawn {
namespace {

using namespace kit;
using Ads = TestingAds;
using Listener = PluginCallbacksTest;

constexpr Vec2 kButtonSize{420, 120};
constexpr float kGap = 18;

// The method is a template argument, so each button's target is fixed at compile time and a
// misspelt name fails to build.
template <auto Method>
void Add(GameObject& list, Ads& ads, Color color, std::string label) {
    Pill(list, Sized(kButtonSize.x, kButtonSize.y), color, std::move(label), Call<Method>(ads));
}

// The three "Hide" buttons for banner, adaptive and native and the three "Drop" buttons all end in
// TestingAds::HideBanner. The two idle buttons call empty methods.
void AddBannerButtons(GameObject& list, Ads& ads) {
    Add<&Ads::ShowBanner>(list, ads, palette::kGo, "Banner");
    Add<&Ads::HideBanner>(list, ads, palette::kDanger, "Hide banner");
    Add<&Ads::ShowAdaptiveBanner>(list, ads, palette::kGo, "Adaptive");
    Add<&Ads::HideAdaptiveBanner>(list, ads, palette::kDanger, "Hide adaptive");
    Add<&Ads::ShowNativeBanner>(list, ads, palette::kGo, "Native");
    Add<&Ads::HideNativeBanner>(list, ads, palette::kDanger, "Hide native");
    Add<&Ads::DestroyBanner>(list, ads, palette::kInk, "Drop banner");
    Add<&Ads::DestroyAdaptiveBanner>(list, ads, palette::kInk, "Drop adaptive");
    Add<&Ads::DestroyNativeBanner>(list, ads, palette::kInk, "Drop native");
    Add<&Ads::ShowIdleNativeBanner>(list, ads, palette::kInk, "Idle native");
    Add<&Ads::HideIdleNativeBanner>(list, ads, palette::kInk, "Hide idle");
}

// "Ask rewarded inter." calls an empty method, and "Rewarded inter." does the same as "Rewarded".
void AddFullScreenButtons(GameObject& list, Ads& ads) {
    Add<&Ads::RequestStaticAd>(list, ads, palette::kPlayer, "Load static");
    Add<&Ads::ShowStaticAd>(list, ads, palette::kPlayer, "Show static");
    Add<&Ads::RequestInterstitilAd>(list, ads, palette::kOrange, "Load interstitial");
    Add<&Ads::ShowInterstitilAd>(list, ads, palette::kOrange, "Interstitial");
    Add<&Ads::RequestRewardedAd>(list, ads, palette::kVideo, "Ask rewarded");
    Add<&Ads::ShowRewardedAd>(list, ads, palette::kVideo, "Rewarded");
    Add<&Ads::RequestRewardedInterstitialAd>(list, ads, palette::kVideo, "Ask rewarded inter.");
    Add<&Ads::ShowRewardedInterstitialAd>(list, ads, palette::kVideo, "Rewarded inter.");
    Add<&Ads::CheckAndShowRewardedAd>(list, ads, palette::kVideo, "Video ready?");
    Add<&Ads::ShowRateUs>(list, ads, palette::kPink, "Rate us");
}

void BuildTestingAds(GameObject& root) {
    root.Add<Canvas>(sorting::kDebug);
    auto& ads = root.Add<Ads>();
    const DialogParts dialog = Dialog(root, "Ads", {1000, 1560}, Call<&Ads::Close>(ads), palette::kVideo);
    GameObject& content = *dialog.content;
    GameObject& log = Plate(content, Top(0, 90, 880, 180), palette::kInk).Owner();
    // The label starts empty and is filled by the log watcher that TestingAds sets in OnEnable,
    // which checks for the label at each line.
    ads.debugText = Label(log, Stretch(16), "", kCaption.Sized(32).Wrapped());

    const ListParts list = ScrollList(content, Stretch({0, 200, 0, 0}), 2, kGap);
    AddBannerButtons(*list.content, ads);
    AddFullScreenButtons(*list.content, ads);
}

void BuildPluginCallbacksTest(GameObject& root) {
    root.Add<Canvas>(sorting::kDebug);
    auto& listener = root.Add<Listener>();
    const DialogParts dialog =
        Dialog(root, "Ad callbacks", {960, 1040}, Call<&Listener::Close>(listener), palette::kVideo);
    GameObject& content = *dialog.content;
    GameObject& log = Plate(content, Top(0, 200, 840, 380), palette::kInk).Owner();
    // This text stands until the first call of Hear, which clears the label and writes the kept
    // lines.
    listener.heard = Label(log, Stretch(20), "Listening...", kCaption.Sized(32).Wrapped());

    GameObject& buttons = Column(content, Bottom(0, 190), kGap);
    const auto add = [&](Operation<> operation, Color color, std::string label) {
        Pill(buttons, Sized(640, 120), color, std::move(label), std::move(operation));
    };
    // Does nothing while the rate menu is switched off in AdConstants.
    add(Call<&Listener::promptReviewDialog>(listener), palette::kPink, "Rate dialog");
    // The controller is looked up at each press, not when the panel is built, so the panel also
    // works with no controller and the press is then ignored. How the video ends comes back
    // through the listener's subscriptions.
    add({"ShowRewardedAd",
         [] {
             if (AdController::instance) AdController::instance->ShowRewardedAd();
         }},
        palette::kVideo, "Rewarded");
    // Needs no fetch: the handler ignores the values it is handed and reads the platform's
    // configuration.
    add(Call<&Listener::ProbeRemoteValue>(listener), palette::kPlayer, "Remote value");
}

}  // namespace

Template TestingAdsTemplate() {
    return {"TestingAds", BuildTestingAds};
}

Template PluginCallbacksTestTemplate() {
    return {"PluginCallbacksTest", BuildPluginCallbacksTest};
}

}  // namespace brawn
