/*
 * Builds the loading screen's picture and packs it into a template. The destination is looked up
 * once, while the screen is built, and gives the title, icon and backdrop colour; a later change
 * of `Vexa::gamePlay` leaves them as they are. The progress bar runs on a timer and measures no
 * real loading. The controller component goes onto the root before the visuals, with its own copy
 * of the bout templates.
 */
#include "battles/loading/default_loading_battle_screen.h"
#include "engine/core/random.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_utilities/labels.h"

namespace brawn {
namespace {

using namespace kit;

constexpr const char* kTips[] = {
    "Every rep pays <color=#E08A00>coins</color>. Tap faster to earn faster!",
    "Train to <color=#FF4D5E>level up</color> and watch your muscles grow.",
    "Lost a fight? Upgrade your <color=#FF4D5E>power</color> and come back.",
    "Step on a <color=#1E8FE0>coloured mat</color> to start an activity.",
    "Beat the <color=#FF4D5E>champion</color> to reach the next league.",
    "The portal in town leads to the <color=#1E8FE0>beach</color>.",
    "Never skip <color=#FF4D5E>leg day</color>.",
};

/// How the screen announces where the player is going.
struct Destination {
    const char* title;
    const char* icon;
    Color color;
};

// A first game is treated as `MainMenu` whatever mode is set, so it falls out of the switch and is
// announced by place: the beach if `isBeach` is set, the gym otherwise.
Destination NextDestination() {
    switch (GameConstants::FirstGameOn ? GamePlay::MainMenu : Vexa::gamePlay) {
        case GamePlay::VersusMode: return {"Fight!", "glove", palette::kDanger};
        case GamePlay::SlapMode: return {"Slap duel", "slap", palette::kPink};
        case GamePlay::SumoMode: return {"Sumo", "sumo", palette::kOrange};
        case GamePlay::ArmWrestleMode: return {"Arm wrestling", "arm_wrestle", palette::kGo};
        case GamePlay::TwerkMode: return {"Twerk duel", "twerk", palette::kVideo};
        case GamePlay::MainMenu: break;
    }
    if (GameConstants::isBeach) return {"To the beach", "beach", palette::kPlayer};
    return {"Hit the gym", "power", palette::kPlayer};
}

/// Hops, and squashes as it lands.
class Hop final : public UiMotion {
public:
    Hop() : UiMotion(0.5f, Repeat::Forever) {}

private:
    void Pose(float phase) override {
        // A parabola that is 0 at both ends of the phase and 1 in the middle, so the loop joins
        // without a jump.
        const float height = 4 * phase * (1 - phase);
        // The squash sets in below a third of the full height. At phase 0 it is 0.14: the icon is
        // 1.14 wide, 0.86 tall and 28 units lower. At phase 0.5 it is 0 and the icon stands 90 up.
        const float squash = 0.14f * Clamp01(1 - 3 * height);
        Owner()
            .SetLocalPosition({0, 90 * height - 200 * squash, 0})
            .SetLocalScale({1 + squash, 1 - squash, 1});
    }
};

void AddProgress(GameObject& parent, const Place& place) {
    const MeterParts bar = Bar(parent, place, palette::kCoin, "dumbbell");
    bar.label->text = "Loading...";
    bar.fill->SetFillAmount(0);
    Label(bar, Right(105, 2, 170, 70), "", kCaption.Right()).Owner().Add<PercentageController>().Filler =
        bar.fill;
    // Filling takes nine tenths of the configured time, so a setting of 4 gives 3.6 seconds. The
    // lambda keeps its own handle to the fill because `bar` is gone by the time the tween runs.
    Tween::Value(*bar.fill, 0.1f, 1, 0.9f * static_cast<float>(Vexa::config.preloadingTime),
                 [fill = bar.fill](float amount) { fill->SetFillAmount(amount); })
        .SetEase(Ease::InOutSine);
}

void BuildLoading(GameObject& root) {
    const Destination destination = NextDestination();
    Backdrop(root, destination.color);
    GameObject& safe = SafeArea(root);

    Sunburst(safe, Center(0, 250, 1400), WithAlpha(kWhite, 0.55f));
    Picture(safe, Center(0, 0, 520, 110), ShapeSprite("glow"), WithAlpha(palette::kInk, 0.7f));
    Icon(safe, Center(0, 240, 500), destination.icon).Owner().Add<Hop>();
    Label(safe, Center(0, 680, 960), destination.title, kTitle).Owner().Add<PopIn>();
    AddProgress(safe, Center(20, -190, 780, 88));

    const PlateParts tip = Panel(safe, Center(0, -530, 900, 290));
    Ribbon(tip, Top(0, 0, 400, 120), "Tip", palette::kOrange);
    Label(tip, Stretch({60, 70, 60, 45}), Random::Pick(kTips), kBody.Sized(54));
}

}  // namespace

Template LoadingBattleScreenTemplate(BoutTemplates bouts) {
    return {"DefaultLoadingBattleScreen", [bouts = std::move(bouts)](GameObject& root) {
                root.Add<DefaultLoadingBattleScreen>().bouts = bouts;
                BuildLoading(root);
            }};
}

}  // namespace brawn
