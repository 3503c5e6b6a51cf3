/*
 * Shows and hides the header's bar and puts alerts on the header. Both kinds of alert go through
 * Spawn, which fills one in from a template under the header child chosen for it; without a header
 * nothing is shown.
 */
#include <cctype>

#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/screens/alert_message.h"
#include "framework/ui_kit/style.h"

namespace brawn {
namespace {

void Spawn(const Template& alert, HeaderMenu::Child parent, std::string text, const Sprite& icon,
           const Transform& place) {
    if (!Vexa::header || !alert) return;
    Instantiate(alert, &Vexa::header->Child(parent), [&](GameObject& object) {
        // The template must carry an AlertMessage on its root object.
        AlertMessage& message = *object.SetLocal(place).Get<AlertMessage>();
        message.messageText = std::move(text);
        message.messageIcon = icon;
    });
}

}  // namespace

void Vexa::ShowHeader() {
    if (!header) return;
    header->Child(HeaderMenu::kBar).SetActive(true);
    headerMenu->OnShow();
}

void Vexa::HideHeader() {
    if (!header) return;
    // OnHide runs while the bar is still active, mirroring ShowHeader.
    headerMenu->OnHide();
    header->Child(HeaderMenu::kBar).SetActive(false);
}

void Vexa::ShowAlertMessage(std::string_view message) {
    ShowAlertMessage(message, Sprite{});
}

// Capitals are made byte by byte; the cast is there because `toupper` is undefined for negative
// values.
void Vexa::ShowAlertMessage(std::string_view message, const Sprite& icon) {
    std::string capitals{message};
    for (char& letter : capitals)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    Spawn(config.gameGUI.alertMessage, HeaderMenu::kAlerts, std::move(capitals), icon, {});
}

void Vexa::ClearAlertMessages() {
    if (!header) return;
    const GameObject& alerts = header->Child(HeaderMenu::kAlerts);
    // Switching an alert off hides it at once. Counting upwards relies on Destroy leaving the
    // children in place during the loop.
    for (int i = 0; i < alerts.ChildCount(); ++i) Destroy(alerts.Child(i).SetActive(false));
}

void Vexa::ShowAlertMessage(std::string_view message, Vec3 position) {
    Spawn(config.gameGUI.incomeMessage, HeaderMenu::kIncomeMessages, std::string{message},
          kit::IconSprite("coin"), {.position = position, .scale = Vec3{0}});
}

}  // namespace brawn
