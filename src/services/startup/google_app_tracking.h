#pragma once

#include "engine/scene/component.h"
#include "platform/ad_network.h"
#include "platform/consent_platform.h"

namespace brawn {

/// Remembers that the consent form was completed.
namespace GoogleAppTrackingConstants {

void setAppTracking(int target);
bool hasShownGpAppTrackiing();

}  // namespace GoogleAppTrackingConstants

/// The first scene: starts the ad network, asks for consent once per install, and loads the next scene.
/// Whatever fails is logged and skipped, and the form is then tried again at the next launch.
class GoogleAppTracking : public Component {
public:
    bool shouldShowAppTracking = true;
    bool isInitialized = false;
    ConsentRequest::DebugGeography debugGeography = ConsentRequest::DebugGeography::Disabled;
    bool tagForUnderAgeOfConsent = false;

    void Awake() override { initializeAdmob(); }

    void initializeAdmob();
    void showGoogleConsent();
    void UpdateConsentInformation();
    void LoadConsentForm();
    void ShowConsentForm();
    void ResetConsentInformation();
    /// Tells the mediation SDK the stored answer, and moves on.
    void switchToPluginScene();

private:
    void OnInitialized(const AdNetwork::InitializationStatus& status);
    void OnConsentUpdated(const ConsentError& error);
    void OnFormLoaded(std::shared_ptr<ConsentForm> form, const ConsentError& error);
    void OnFormDismissed(const ConsentError& error);

    std::shared_ptr<ConsentForm> _consentForm;
};

namespace AppTrackingTransparencyExample {

/// Reports `condition` under the game's version.
void appTracking(const std::string& condition);

}  // namespace AppTrackingTransparencyExample
}  // namespace brawn
