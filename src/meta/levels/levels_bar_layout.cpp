/*
 * Builds the levels bar out of UI parts and hands them to a LevelsBarListener, which later fills
 * in the levels. AddLevelsBar creates the listener first, then stores in it the four looks, the
 * flow with its boxes, and the cursor. No level is shown here: each box starts with a lock and an
 * empty number.
 */
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"
#include "meta/levels/levels_bar_listener.h"

namespace brawn {
namespace {

using namespace kit;

constexpr Vec2 kBarSize{860, 160};
constexpr float kFlowLength = 720;
constexpr float kBoxSize = 124;
/// A level that is still to come.
constexpr Color kLockedGrey = Rgb(0x9A97B8);

LevelsBarListener::LevelBoxTemplate AddBox(GameObject& flow, float x) {
    GameObject& box = Group(flow, Left(x, 0, kBoxSize, kBoxSize), "LevelBox");
    LevelsBarListener::LevelBoxTemplate parts;
    parts.boxBase = Dress(box, kSquareSkin, kWhite, 0.8f);
    parts.boxBG = Icon(box, Center(0, 8, 72), "lock");
    parts.levelNum = Label(box, Center(0, 8, 104, 84), "", kHeading.Sized(70));
    return parts;
}

}  // namespace

LevelsBarListener& AddLevelsBar(GameObject& parent, const Place& place) {
    GameObject& root = Group(parent, place.OrSize(kBarSize), "LevelsBar");
    auto& bar = root.Add<LevelsBarListener>();
    bar.lockedCard = {kLockedGrey, IconSprite("lock")};
    bar.unlockedCard = {palette::kGo, IconSprite("check")};
    bar.selectedCard = {palette::kCoin, IconSprite("star")};
    bar.bossCard = {palette::kDanger, IconSprite("skull")};

    GameObject& flow = Group(root, Center(0, -6, kFlowLength, kBoxSize), "Flow");
    bar.baseFlow = flow.Get<RectTransform>();
    bar.flowBar = Bar(flow, Stretch({0, 40, 0, 40}), palette::kGo).fill;
    for (int i = 0; i < LevelsRules::kBoxesPerBar; ++i) {
        // The boxes stand in the middle of four equal parts of the flow: 720 * (i + 0.5) / 4 gives
        // 90, 270, 450 and 630.
        bar.levelBoxes[i] = AddBox(flow, kFlowLength * (i + 0.5f) / LevelsRules::kBoxesPerBar);
    }

    // Starts under the root; SetLevelCards later moves it into the box of the current level.
    GameObject& cursor = Group(root, Center(0, 0, 80, 80), "Cursor");
    GameObject& arrow = Icon(cursor, Stretch(), "next").Owner();
    arrow.SetLocalRotation(Euler(0, 0, -90));
    // On the arrow, so that it keeps bobbing wherever the cursor is moved.
    arrow.Add<Bob>(Vec3{0, -14, 0}, 0.9f);
    bar.cursor = cursor;
    return bar;
}

}  // namespace brawn
