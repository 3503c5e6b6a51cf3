#include "services/connectivity/internet_check_script.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/hub/vexa.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/analytics/game_analytics_manager.h"

namespace brawn {
namespace {

constexpr float kSecondsBetweenChecks = 5;

}  // namespace

void InternetCheckScript::Start() {
    // Sent whatever the connection: it counts the launches that are watched.
    GameAnalyticsManager::LogEvent("NoInternetConnection");
    DontDestroyOnLoad(Owner());
    InternetCheckButton();
}

void InternetCheckScript::InternetCheckButton() {
    watch_.Stop();
    watch_ = StartCoroutine(Watch());
}

Routine InternetCheckScript::Watch() {
    for (;;) {
        TryAgain();
        co_await RealSeconds(kSecondsBetweenChecks);
    }
}

void InternetCheckScript::TryAgain() {
    const bool wasOffline = timeoutMenu->IsActive();
    const bool offline = !Platform::GetDevice().IsOnline();
    // A scale that somebody set behind the panel is newer than the one remembered.
    if (!wasOffline || Time::Scale() != 0) scaleWhenOnline_ = Time::Scale();
    Time::SetScale(offline ? 0 : scaleWhenOnline_);
    if (offline && !wasOffline) Vexa::PlayPopUpSound();
    timeoutMenu->SetActive(offline);
}

}  // namespace brawn
