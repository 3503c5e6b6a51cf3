/*
 * Builds the twerk duel's interface on one canvas and hands each widget to the component that
 * drives it. `AddTwerkHud` adds `UIManager` and `StatsManager` first, because the helpers bind
 * clicks to them and store widgets in their fields. Labels begin empty and get their text from
 * those components later. The start button and the upgrades go in the safe area, while the bars,
 * the gauge and the damage numbers hang directly on the canvas.
 */
#include "battles/twerk/twerk_layout.h"

#include "battles/twerk/stats_manager.h"
#include "battles/twerk/twerk_battle.h"
#include "battles/twerk/twerk_game_manager.h"
#include "engine/animation/animation.h"
#include "engine/ui/selectable.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "framework/widgets/health_bar.h"
#include "framework/widgets/needle_gauge.h"
#include "framework/widgets/portrait_frame.h"
#include "framework/widgets/revive_countdown.h"
#include "framework/widgets/upgrade_button.h"

namespace brawn {
namespace {

using namespace kit;
using twerk::StatsManager;
using twerk::UIManager;

/// From the top, in line with the header; and from the foot of the safe area.
constexpr float kHeaderLine = 140, kButtonLine = 190;

// Both corners share one set of offsets; the side only picks the anchor, the colour and the
// caption's alignment. The portrait and the name stay blank until `UIManager::Start` fills them.
HealthBar& AddCorner(GameObject& hud, UIManager::Corner& parts, Side side) {
    const bool left = side == Side::Left;
    const auto corner = left ? TopLeft : TopRight;
    const Color color = left ? palette::kPlayer : palette::kDanger;
    HealthBar& bar = AddHealthBar(hud, corner(338, 282, 372, 74), color, side);
    parts.portrait = AddPortraitFrame(hud, corner(98, 304, 148, 156), color);
    parts.name = Label(hud, corner(350, 352, 330, 0), "", left ? kCaption.Left() : kCaption.Right());
    return bar;
}

/// Springs out over a dancer, climbs, and shrinks away.
Text& AddDamageNumber(GameObject& hud, float x, Color color) {
    Text& number = Label(hud, Center(x, 280, 270), "", kNumber.Sized(130).Colored(color));
    // The number swells from 0.3 to 1.3 in a tenth of a second, settles at 1 by 0.2, holds until 1
    // and is gone at 1.2. It climbs 110 in the first 0.2 seconds and only 80 more in the last full
    // second. The clip hides the object itself, so nothing else has to clean up.
    number.Owner().SetActive(false).Add<Animation>(
        PropertyClip{}
            .Position("", {{0, Vec3{0}}, {0.2f, {0, 110, 0}}, {1.2f, {0, 190, 0}}})
            .Scale("", {{0, Vec3{0.3f}}, {0.1f, Vec3{1.3f}}, {0.2f, Vec3{1}}, {1, Vec3{1}}, {1.2f, Vec3{0}}})
            .Active("", {{0, true}, {1.2f, false}}));
    return number;
}

GameObject& AddStartButton(GameObject& safe, TwerkGameManager& game) {
    const ButtonParts start = RoundButton(safe, Bottom(0, kButtonLine, 320), palette::kGo, "twerk",
                                          Call<&TwerkGameManager::AnimationPlay>(game));
    // The needle stops when the finger lands, not when it lifts.
    start.button->clickOnPress = true;
    Label(*start.face, Bottom(0, 36, 320), "Bump!", kHeading);
    start->Add<Pulse>(0.05f, 0.5f);
    return start;
}

GameObject& AddFireButton(GameObject& hud, TwerkGameManager& game) {
    // Bound to the offer of a video and not to `AddFire`, which runs only as the reward.
    const ButtonParts fire = IconButton(hud, TopRight(130, 510, 170), palette::kVideo, "flame",
                                        Call<&TwerkGameManager::FireButton>(game), "1-hit KO");
    Icon(*fire.face, TopLeft(8, 8, 84), "video");
    fire->Add<Bob>();
    return fire;
}

void AddUpgrades(GameObject& safe, StatsManager& stats) {
    // One group holds both cards, so `AnimationPlay` can hide them together through
    // `buttonParent`.
    stats.buttonParent = Group(safe, Stretch(), "Upgrades");
    // `StatsManager::Start` writes the level into the card's heading, such as "HEALTH (3)" at
    // level 3.
    stats.healthButton = AddUpgradeButton(*stats.buttonParent, BottomLeft(185, kButtonLine), palette::kPink,
                                          "HEALTH", "heart", Call<&StatsManager::IncreaseHealth>(stats));
    stats.powerButton = AddUpgradeButton(*stats.buttonParent, BottomRight(185, kButtonLine), palette::kOrange,
                                         "POWER", "power", Call<&StatsManager::IncreasePower>(stats));
}

TwerkBar& AddPowerBar(GameObject& hud) {
    // The scale sits on a group around the gauge, so it shrinks the gauge as a whole and stays
    // apart from the `PopIn` on the gauge's own object.
    NeedleGauge& gauge = AddNeedleGauge(Group(hud, Top(0, 545, 1, 1)).SetLocalScale(0.78f), {});
    gauge.Owner().Add<PopIn>(0, 0.6f);
    // Added to the gauge's own object, so switching off the bar's `Owner()` hides the needle with
    // it.
    TwerkBar& bar = gauge.Owner().Add<TwerkBar>();
    bar.gauge = gauge;
    return bar;
}

}  // namespace

void AddTwerkHud(GameObject& root, TwerkGameManager& game, TwerkBattle& battle) {
    GameObject& hud = root.AddChild("Canvas");
    hud.Add<Canvas>(sorting::kBehindHeader);
    auto& ui = hud.Add<UIManager>();
    auto& stats = hud.Add<StatsManager>();
    game.uiManager = ui;
    game.Stats = stats;

    ui.level = Label(hud, Top(0, kHeaderLine, 340), "", kHeading.Sized(64));
    ui.pauseButton = WayBack(RoundButton(hud, TopRight(100, kHeaderLine), palette::kPlayer, "pause",
                                         Call<&TwerkBattle::OnTwerkModePause>(battle)))
                         .root;
    // `StatsManager::Start` fills both bars without a null check, so they have to be set before it
    // runs.
    stats.PlayerHealthSlider = AddCorner(hud, ui.player, Side::Left);
    stats.EnemyHealthSlider = AddCorner(hud, ui.enemy, Side::Right);
    game.PowerBarInstantiated = AddPowerBar(hud);
    ui.FireButton = AddFireButton(hud, game);
    // Each number floats on the side of the dancer who took the hit: the player on the left at
    // -385, the enemy on the right at 385.
    stats.PlayerTextAnim = AddDamageNumber(hud, -385, palette::kDanger);
    stats.EnemyTextAnim = AddDamageNumber(hud, 385, palette::kCoin);
    ui.verdict = Label(hud, Top(0, 510, 960), "", kTitle.Sized(160));
    ui.verdict->Owner().SetActive(false).Add<PopIn>(0, 2.2f);

    GameObject& safe = SafeArea(hud);
    AddUpgrades(safe, stats);
    ui.StartButton = AddStartButton(safe, game);
    // `TwerkGameManager::Awake` subscribes to this panel's `onGiveUp`, so the interface must be
    // built before the manager wakes. Only the revive button is bound here.
    game.LosePanel = AddReviveCountdown(hud, Call<&TwerkGameManager::Revive>(game));
}

}  // namespace brawn
