#include "framework/hub/vexa.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "meta/debug/debug_functions.h"

namespace brawn {
namespace {

using namespace kit;
using Debug = DebugFunctions;

constexpr Vec2 kWindowSize{1000, 1420};
constexpr Vec2 kButtonSize{420, 128};
constexpr float kGap = 20;
/// The tab sits half way down the right edge, clear of the home screen's buttons and of the fight's pad.
constexpr float kTabIn = 80, kTabDown = 960;

template <auto Method>
Ref<Button> Add(GameObject& list, Debug& debug, Color color, std::string label) {
    return Pill(list, Sized(kButtonSize.x, kButtonSize.y), color, std::move(label), Call<Method>(debug))
        .button;
}

void AddFightButtons(GameObject& list, Debug& debug) {
    debug.fightButtons = {
        Add<&Debug::WinRound>(list, debug, palette::kGo, "Win round"),
        Add<&Debug::LoseRound>(list, debug, palette::kDanger, "Lose round"),
        Add<&Debug::MinHealth>(list, debug, palette::kDanger, "My life 10"),
        Add<&Debug::MaxHealth>(list, debug, palette::kGo, "My life full"),
        Add<&Debug::MinHealthOpponent>(list, debug, palette::kDanger, "Rival life 10"),
        Add<&Debug::MaxHealthOpponent>(list, debug, palette::kGo, "Rival life full"),
        Add<&Debug::SwitchAI>(list, debug, palette::kVideo, "Rival by hand"),
    };
}

void AddProfileButtons(GameObject& list, Debug& debug) {
    Add<&Debug::AddCoins>(list, debug, palette::kCoin, "+10k coins");
    Add<&Debug::UnlockLevelWithoutAd>(list, debug, palette::kOrange, "Free levels");
    Add<&Debug::RateUs>(list, debug, palette::kPink, "Rate us");
    Add<&Debug::HideUI>(list, debug, palette::kDusk, "Video mode");
    Add<&Debug::ResetData>(list, debug, palette::kDanger, "Wipe and quit");
}

void AddTools(GameObject& list, Debug& debug, const std::vector<DebugEntry>& tools) {
    for (const DebugEntry& tool : tools) {
        const Operation<> open{tool.name, [&debug, tool] { debug.Open(tool); }};
        const ButtonParts button =
            Pill(list, Sized(kButtonSize.x, kButtonSize.y), palette::kPlayer, SpacedName(tool.name), open);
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

    GameObject& tab = Group(safe, TopRight(kTabIn, kTabDown, kMinTouchSize, kMinTouchSize), "Tab");
    RoundButton(tab, Center(0, 0, 110, 110), WithAlpha(palette::kInk, 0.8f), "settings",
                Call<&Debug::ToggleDebug>(debug));

    const DialogParts dialog =
        Dialog(root, "Debug", kWindowSize, Call<&Debug::CloseDebug>(debug), palette::kInk);
    debug.body = dialog.root;
    const ListParts list = ScrollList(*dialog.content, Stretch({0, 10, 0, 0}), 2, kGap);
    AddFightButtons(*list.content, debug);
    AddProfileButtons(*list.content, debug);
    Add<&Debug::ResetUI>(*list.content, debug, palette::kDusk, "Show interface");
    AddTools(*list.content, debug, tools);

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
