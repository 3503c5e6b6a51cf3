#include "engine/ui/rect_transform.h"
#include "framework/hub/vexa.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "meta/debug/debug_functions.h"

namespace brawn {
namespace {

using namespace kit;
using Debug = DebugFunctions;

/// Narrow enough to keep clear of the tab, which stays over the dim.
constexpr Vec2 kWindowSize{840, 1420};
/// The window grows down a taller screen, this far from the top and the bottom of the safe area.
constexpr float kWindowMargin = 100;
constexpr Vec2 kButtonSize{360, 124};
constexpr float kGap = 20;
constexpr float kHeadingHeight = 64;
/// Ink on the panel, as a sentence is.
constexpr TextStyle kHeadingStyle{
    .size = 46, .color = palette::kInk, .outlined = false, .alignment = Anchor::kLeft};
/// The tab sits half way down the right edge, clear of the home screen's buttons and of the fight's pad.
constexpr float kTabIn = 62, kTabDown = 960;

template <auto Method>
Ref<Button> Add(GameObject& list, Debug& debug, Color color, std::string label) {
    return Pill(list, Sized(kButtonSize.x, kButtonSize.y), color, std::move(label), Call<Method>(debug))
        .button;
}

/// A heading, then its buttons two abreast.
GameObject& Section(GameObject& list, std::string title, int buttons) {
    const float width = 2 * kButtonSize.x + kGap;
    Label(list, Sized(width, kHeadingHeight), std::move(title), kHeadingStyle);
    const int rows = (buttons + 1) / 2;
    const float height = static_cast<float>(rows) * (kButtonSize.y + kGap) - kGap;
    return Grid(Group(list, Sized(width, height), "Section"), Center(), 2, kGap);
}

void AddFightButtons(GameObject& list, Debug& debug) {
    constexpr int kFightButtons = 7;
    GameObject& section = Section(list, "In a fight", kFightButtons);
    debug.fightButtons = {
        Add<&Debug::WinRound>(section, debug, palette::kGo, "Win round"),
        Add<&Debug::LoseRound>(section, debug, palette::kDanger, "Lose round"),
        Add<&Debug::MinHealth>(section, debug, palette::kDanger, "My life 10"),
        Add<&Debug::MaxHealth>(section, debug, palette::kGo, "My life full"),
        Add<&Debug::MinHealthOpponent>(section, debug, palette::kDanger, "Rival life 10"),
        Add<&Debug::MaxHealthOpponent>(section, debug, palette::kGo, "Rival life full"),
        Add<&Debug::SwitchAI>(section, debug, palette::kVideo, "Switch rival AI"),
    };
}

void AddProfileButtons(GameObject& list, Debug& debug) {
    constexpr int kProfileButtons = 6;
    GameObject& section = Section(list, "Profile and interface", kProfileButtons);
    Add<&Debug::AddCoins>(section, debug, palette::kCoin, "+10k coins");
    Add<&Debug::UnlockLevelWithoutAd>(section, debug, palette::kOrange, "Free levels");
    Add<&Debug::RateUs>(section, debug, palette::kPink, "Rate us");
    Add<&Debug::ResetData>(section, debug, palette::kDanger, "Wipe and quit");
    Add<&Debug::HideUI>(section, debug, palette::kDusk, "Video mode");
    Add<&Debug::ResetUI>(section, debug, palette::kDusk, "Show interface");
}

void AddTools(GameObject& list, Debug& debug, const std::vector<DebugEntry>& tools) {
    GameObject& section = Section(list, "Tools", static_cast<int>(tools.size()));
    for (const DebugEntry& tool : tools) {
        const Operation<> open{tool.name, [&debug, tool] { debug.Open(tool); }};
        const ButtonParts button =
            Pill(section, Sized(kButtonSize.x, kButtonSize.y), palette::kPlayer, SpacedName(tool.name), open);
        debug.sandboxButtons.emplace_back(button.button);
    }
}

/// The mode that hides the game's interface for filming leaves only a small way back.
CanvasGroup& AddVideoModeExit(GameObject& safe, Debug& debug) {
    GameObject& chip = Group(safe, TopLeft(kTabIn, kTabDown, kMinTouchSize, kMinTouchSize), "VideoModeExit");
    auto& group = chip.Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    RoundButton(chip, Stretch(), WithAlpha(palette::kInk, 0.4f), "play", Call<&Debug::ResetUI>(debug));
    return group;
}

void BuildDebugFunctions(GameObject& root, const std::vector<DebugEntry>& tools) {
    root.Add<Canvas>(sorting::kDebug);
    auto& debug = root.Add<Debug>();
    GameObject& safe = SafeArea(root);

    const DialogParts dialog =
        Dialog(root, "Debug", kWindowSize, Call<&Debug::CloseDebug>(debug), palette::kDusk);
    debug.body = dialog.root;
    RectTransform& window = *dialog.window->Get<RectTransform>();
    window.anchorMin.y = 0;
    window.anchorMax.y = 1;
    window.size.y = -2 * kWindowMargin;
    const ListParts list = ScrollList(*dialog.content, Stretch({0, 10, 0, 0}), 1, kGap);
    list.content->Get<LayoutGroup>()->kind = LayoutGroup::Kind::Vertical;
    // The buttons that work anywhere first; those for a fight, grey elsewhere, stay in view below them.
    AddProfileButtons(*list.content, debug);
    AddFightButtons(*list.content, debug);
    AddTools(*list.content, debug, tools);

    // Over the panel's dim, so that it folds the panel as well as unfolding it.
    GameObject& tab = Group(SafeArea(root), TopRight(kTabIn, kTabDown, kMinTouchSize, kMinTouchSize), "Tab");
    RoundButton(tab, Center(0, 0, 110, 110), WithAlpha(palette::kDusk, 0.85f), "settings",
                Call<&Debug::ToggleDebug>(debug));

    DebugUIReferences video;
    if (Vexa::canvas) video.shownCanvasGroups.emplace_back(Vexa::canvas->Owner().Get<CanvasGroup>());
    video.shownCanvasGroups.emplace_back(tab.Add<CanvasGroup>());
    video.shownCanvasGroups.emplace_back(dialog.root->Add<CanvasGroup>());
    video.hiddenCanvasGroups.emplace_back(AddVideoModeExit(safe, debug));
    debug.referenceScripts.push_back(std::move(video));
}

}  // namespace

Template DebugFunctionsTemplate(std::vector<DebugEntry> tools) {
    return {"DebugFunctions",
            [tools = std::move(tools)](GameObject& root) { BuildDebugFunctions(root, tools); }};
}

}  // namespace brawn
