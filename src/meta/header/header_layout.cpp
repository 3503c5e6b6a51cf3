#include "framework/screens/debug_entry.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "meta/header/default_header_menu.h"

namespace brawn {
namespace {

using namespace kit;

/// From the top of the screen to the middle of the bar.
constexpr float kBarLine = kSafeTop + 80;

// The middle of the bar is left to the home screen.
void BuildBar(GameObject& bar, DefaultHeaderMenu& header) {
    const PlateParts coins = Counter(bar, TopLeft(192, kBarLine, 290, 88), "");
    header.coinCounter = coins.root;
    header.coinsText = coins.label;
    header.settingsBtn = IconButton(bar, TopRight(100, kBarLine, 136), palette::kPlayer, "settings",
                                    Call<&DefaultHeaderMenu::OpenSettingsPanel>(header))
                             .root;

    AddSecretButton(bar, TopLeft(80, kBarLine), Call<&DefaultHeaderMenu::DebugStartBtn>(header, 1));
}

void BuildHeader(GameObject& root) {
    auto& header = root.Add<DefaultHeaderMenu>();
    root.Add<CanvasGroup>();
    BuildBar(Group(root, Stretch(), "Bar"), header);
    header.incomeMessageContainer = Group(root, Stretch(), "IncomeMessages");
    Group(root, Stretch(), "Alerts").Add<Canvas>(sorting::kAlerts).overrideSorting = true;
}

}  // namespace

Template HeaderMenuTemplate() {
    return {"DefaultHeaderMenu", BuildHeader};
}

}  // namespace brawn
