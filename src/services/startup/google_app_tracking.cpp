/*
 * Runs a chain of asynchronous steps: initialize the ad network, update the consent information,
 * load the form, show it, and store the answer. Each step's callback starts the next one, and the
 * failure branches go straight to switchToPluginScene, where the chain also ends on success. That
 * last step reads the stored answer, so it must be saved before the scene is switched. A completed
 * form is remembered in the prefs and makes later launches skip the consent steps.
 */
#include "services/startup/google_app_tracking.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "services/startup/consent_answer.h"

namespace brawn {
namespace {

constexpr const char* kFormCompletedKey = "GoogleAppTracking";

std::vector<std::string> TestDeviceIds() {
    return {"SIMULATOR", Platform::Publisher().testDeviceId};
}

/// A callback that does nothing once `self` is gone.
template <class... Args>
std::function<void(Args...)> Callback(Ref<GoogleAppTracking> self,
                                      void (GoogleAppTracking::*method)(Args...)) {
    // The Ref is tested when the callback runs, not when it is made, since the component may be
    // destroyed while a request is pending.
    return [self, method](Args... args) {
        if (self) ((*self).*method)(args...);
    };
}

}  // namespace

void GoogleAppTrackingConstants::setAppTracking(int target) {
    Prefs::SetInt(kFormCompletedKey, target);
    Prefs::Commit();
}

bool GoogleAppTrackingConstants::hasShownGpAppTrackiing() {
    return Prefs::GetInt(kFormCompletedKey) == 1;
}

void GoogleAppTracking::initializeAdmob() {
    // A repeated call must not initialize the network again, so it only moves on.
    if (isInitialized) return switchToPluginScene();
    AdNetwork& network = Platform::GetAdNetwork();
    network.SetPauseAppInBackground(true);
    network.SetTestDeviceIds(TestDeviceIds());
    Log::Info("Ad network initializing.");
    network.Initialize(Callback(this, &GoogleAppTracking::OnInitialized));
}

void GoogleAppTracking::OnInitialized(const AdNetwork::InitializationStatus& status) {
    if (!status) {
        Log::Error("Ad network initialization failed.");
        return switchToPluginScene();
    }
    for (const auto& [adapter, state] : *status) Log::Info("Adapter {} is {}", adapter, state);
    Log::Info("Ad network initialization complete.");
    isInitialized = true;
    showGoogleConsent();
}

void GoogleAppTracking::showGoogleConsent() {
    // Both skips still go through switchToPluginScene, which hands over an answer stored on an
    // earlier run.
    if (!shouldShowAppTracking || GoogleAppTrackingConstants::hasShownGpAppTrackiing())
        return switchToPluginScene();
    Platform::GetAdNetwork().SetPauseAppInBackground(true);
    UpdateConsentInformation();
}

void GoogleAppTracking::UpdateConsentInformation() {
    Log::Info("Updating consent information.");
    Platform::GetConsent().Update({debugGeography, TestDeviceIds(), tagForUnderAgeOfConsent},
                                  Callback(this, &GoogleAppTracking::OnConsentUpdated));
}

void GoogleAppTracking::OnConsentUpdated(const ConsentError& error) {
    if (error) {
        Log::Error("Failed to update consent information with error: {}", *error);
        return switchToPluginScene();
    }
    Log::Info("Consent information updated to {}. You may load the consent form.",
              Platform::GetConsent().Status());
    LoadConsentForm();
}

void GoogleAppTracking::LoadConsentForm() {
    Log::Info("Loading consent form.");
    Platform::GetConsent().LoadForm(Callback(this, &GoogleAppTracking::OnFormLoaded));
}

void GoogleAppTracking::OnFormLoaded(std::shared_ptr<ConsentForm> form, const ConsentError& error) {
    if (!form) {
        Log::Error("Failed to load consent form with error: {}", error.value_or("unknown error"));
        return switchToPluginScene();
    }
    // The member keeps the form alive while it is on screen, after this callback's own pointer is
    // gone.
    _consentForm = std::move(form);
    Log::Info("Consent form is loaded and is ready to show.");
    ShowConsentForm();
}

void GoogleAppTracking::ShowConsentForm() {
    _consentForm->Show(Callback(this, &GoogleAppTracking::OnFormDismissed));
}

void GoogleAppTracking::OnFormDismissed(const ConsentError& error) {
    if (error) {
        Log::Error("Failed to show consent form with error: {}", *error);
    } else {
        const bool granted = Platform::GetConsent().IsGranted();
        // Saved before switchToPluginScene reads it back below. Store does not commit the prefs
        // itself; setAppTracking does so two steps later.
        ConsentAnswer::Store(granted);
        Platform::GetAnalytics().SetConsent(AnalyticsConsent::All(granted));
        GoogleAppTrackingConstants::setAppTracking(1);
    }
    switchToPluginScene();
}

void GoogleAppTracking::ResetConsentInformation() {
    Platform::GetConsent().Reset();
    Log::Info("Consent information has been reset.");
}

void GoogleAppTracking::switchToPluginScene() {
    const bool granted = ConsentAnswer::IsGranted();
    Platform::GetAdMediation().SetConsent(granted);
    // The flag is the opposite of consent: granted gives "false". A refusal or a missing answer
    // gives "true", because IsGranted is false for both.
    Platform::GetAdMediation().SetMetaData("do_not_sell", granted ? "false" : "true");
    Scenes::Load(Scenes::ActiveIndex() + 1);
}

void AppTrackingTransparencyExample::appTracking(const std::string& condition) {
    Platform::GetAnalytics().LogEvent("AppTracking", {{Platform::Publisher().version, condition}});
}

}  // namespace brawn
