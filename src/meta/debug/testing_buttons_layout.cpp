/*
 * Builds the testers' window in code and hands it out as a named template. The component goes on
 * the root first, because the dialog's close action and the buttons are all bound to that one
 * object. The component also gets a reference to the label, so the text can change after the
 * layout is done.
 */
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "meta/debug/testing_buttons.h"

namespace brawn {
namespace {

using namespace kit;
using Panel = TestingButtons;

constexpr Vec2 kWindowSize{920, 1180};
// Five of these with four gaps of 18 take 5 * 124 + 4 * 18 = 692 of the window's 1180.
constexpr Vec2 kButtonSize{700, 124};

void BuildTestingButtons(GameObject& root) {
    root.Add<Canvas>(sorting::kDebug);
    auto& panel = root.Add<Panel>();
    const DialogParts dialog =
        Dialog(root, "Testing", kWindowSize, Call<&Panel::Close>(panel), palette::kOrange);
    GameObject& content = *dialog.content;
    panel.TextArea = Label(content, Top(0, 40, 600, 80), "FPS:", kLabel.Colored(palette::kGo));

    GameObject& buttons = Column(content, Top(0, 520), 18);
    const auto add = [&](Operation<> operation, Color color, std::string label, std::string_view icon) {
        Pill(buttons, Sized(kButtonSize.x, kButtonSize.y), color, std::move(label), std::move(operation),
             icon);
    };
    add(Call<&Panel::UnlockAll>(panel), palette::kVideo, "Own everything", "lock");
    add(Call<&Panel::AddExperience>(panel), palette::kPlayer, "+50k experience", "level_up");
    add(Call<&Panel::AddMoney>(panel), palette::kCoin, "+50k coins", "coin");
    add(Call<&Panel::IncreaseAllStats>(panel), palette::kGo, "Stats +100", "power");
    add(Call<&Panel::IncreaseFightNumber>(panel), palette::kDanger, "Next rival", "trophy");
}

}  // namespace

Template TestingButtonsTemplate() {
    return {"TestingButtons", BuildTestingButtons};
}

}  // namespace brawn
