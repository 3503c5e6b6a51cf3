/*
 * Listens to the ad controller's events and shows the latest of them on a panel as well as in the
 * log. Subscriptions last from OnEnable to OnDisable, and the handlers report through Hear, which
 * keeps a short queue of lines. The rating dialog and the remote value can also be asked for from
 * the panel's buttons, through the same handlers as the events.
 */
#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "services/ad_testing/ad_test_panels.h"
#include "services/ads/ad_constants.h"
#include "services/ads/ad_controller.h"
#include "services/review/rate_dialog.h"

namespace brawn {
namespace {

/// The panel shows this many of the latest lines.
constexpr std::size_t kShownLines = 6;

}  // namespace

PluginCallbacksTest* PluginCallbacksTest::Instance() {
    if (!instance) Log::Error("There is no PluginCallbacksTest");
    return instance ? &*instance : nullptr;
}

// The first listener keeps the place; a later one destroys its whole object, not just the
// component.
void PluginCallbacksTest::Awake() {
    if (instance && &*instance != this) {
        Destroy(Owner());
        return;
    }
    instance = this;
}

void PluginCallbacksTest::OnEnable() {
    AdController::gaveRewardMethod.Subscribe(*this, &PluginCallbacksTest::EarnedReward);
    AdController::cancelRewardedAdMethod.Subscribe(*this, &PluginCallbacksTest::CancelRewardedAd);
    AdController::noRewardedVideoMethod.Subscribe(*this, &PluginCallbacksTest::NoRewardedVideo);
    AdController::reviewDialogMethod.Subscribe(*this, &PluginCallbacksTest::promptReviewDialog);
    AdController::onFirebaseRemoteConfigSuccess.Subscribe(*this, &PluginCallbacksTest::OnRemoteDataFetched);
}

// Must mirror OnEnable: an event added there needs its line here, or it would stay subscribed
// while the listener is disabled.
void PluginCallbacksTest::OnDisable() {
    AdController::gaveRewardMethod.Unsubscribe(*this);
    AdController::cancelRewardedAdMethod.Unsubscribe(*this);
    AdController::noRewardedVideoMethod.Unsubscribe(*this);
    AdController::reviewDialogMethod.Unsubscribe(*this);
    AdController::onFirebaseRemoteConfigSuccess.Unsubscribe(*this);
}

void PluginCallbacksTest::EarnedReward() {
    Hear("========== Earned Reward =================");
}

void PluginCallbacksTest::CancelRewardedAd() {
    Hear("========== Cancel Reward =================");
}

void PluginCallbacksTest::NoRewardedVideo() {
    Hear("========== No Rewards ==========");
}

void PluginCallbacksTest::promptReviewDialog() {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    Hear("Rate event called");
    // A square screen counts as portrait.
    const bool portrait = Screen::Size().y >= Screen::Size().x;
    const char* name = portrait ? NativeAndroidRateDialogListener::kPortraitResource
                                : NativeAndroidRateDialogListener::kResource;
    // If the resource can't be loaded, no dialog appears, but the banner is still hidden below.
    if (const Template* dialog = Resources::Load<Template>(name)) Instantiate(*dialog);
    if (AdController::instance) AdController::instance->HideBanner();
}

void PluginCallbacksTest::OnRemoteDataFetched(const RemoteValues&) {
    Hear("========== Remote data arrived on the user side ==========");
    try {
        for (const auto& [name, value] : Platform::GetRemoteConfig().AllValues()) {
            // A name counts if it is found within dummyRemoteKey, so "delay" would match as well
            // as the whole key. When several match, the last one read stays.
            if (dummyRemoteKey.find(name) == std::string::npos) continue;
            if (const double* number = std::get_if<double>(&value)) {
                dummyDefaultRemoteValue = static_cast<int>(*number);
            } else if (const std::string* text = std::get_if<std::string>(&value)) {
                // Fractions are cut off, so "7.9" gives 7. Text that doesn't start with a number
                // makes std::stod throw; the error is logged and the result line below is skipped.
                dummyDefaultRemoteValue = static_cast<int>(std::stod(*text));
            }
        }
        Hear(fmt::format("{} = {}", dummyRemoteKey, dummyDefaultRemoteValue));
    } catch (const std::exception& error) {
        Log::Error("Error Occur: {}", error.what());
    }
}

void PluginCallbacksTest::Close() {
    Destroy(Owner());
}

void PluginCallbacksTest::Hear(std::string line) {
    // The line goes in as an argument, so braces in it aren't read as format fields.
    Log::Info("{}", line);
    lines_.push_back(std::move(line));
    // Each call adds one line, so dropping one is enough to keep the limit: a seventh pushes out
    // the first.
    if (lines_.size() > kShownLines) lines_.pop_front();
    if (!heard) return;
    heard->text.clear();
    for (const std::string& shown : lines_) heard->text += shown + "\n";
}

// Does nothing while a listener is already registered.
void OpenPluginCallbacksTest() {
    if (!PluginCallbacksTest::instance) Instantiate(PluginCallbacksTestTemplate());
}

}  // namespace brawn
