/*
 * Builds the hammer's meter and turns the moment of a tap into a multiplier. The looping sweep
 * sends an event at each border between cells, the event's multiplier is stored, and a tap hands
 * the last one stored to the hammer. The bands, the labels and the events all take their values
 * from `MultiplierOf`, which keeps the picture and the prize in step.
 */
#include "sandbox/side_shows/bonus_value.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "framework/ui_kit/kit.h"
#include "sandbox/side_shows/hammer_bonus.h"

namespace brawn {
namespace {

/// The best prize is in the middle, and they fall away to either side.
constexpr int kCells = 2 * HammerBonus::kBestMultiplier - 1;
constexpr float kCellWidth = 104;
constexpr float kSecondsPerCell = 0.13f;

// With a best of 5 there are 9 cells: cell 0 gives 5 - 4 = 1, cell 4 gives 5 and cell 8 gives 1
// again.
int MultiplierOf(int cell) {
    return HammerBonus::kBestMultiplier - std::abs(cell - kCells / 2);
}

PropertyClip NeedleSweep() {
    constexpr float kOneWay = kCells * kSecondsPerCell;
    const Vec3 end{kCells * kCellWidth / 2, 0, 0};
    PropertyClip sweep;
    sweep.Position("Needle", {{0, -end}, {kOneWay, end}, {2 * kOneWay, -end}}).Loop();
    // Steps 1 to 8 enter cells 1 to 8 on the way out. On the way back the cells run in reverse,
    // but the prizes are symmetric, so the remainder still serves: step 10 enters cell 7 and sends
    // the value of cell 1, which is 2 for both. This holds only while `MultiplierOf` mirrors
    // around the middle.
    for (int step = 1; step < 2 * kCells; ++step)
        sweep.Event(step * kSecondsPerCell, BonusValue::kChangeEvent, MultiplierOf(step % kCells));
    return sweep;
}

}  // namespace

void BonusValue::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == kChangeEvent) MULTIPLIER = static_cast<int>(event.value);
}

void BonusValue::ButtonTapped() {
    // Hiding the meter does not lose the value, as `MULTIPLIER` is reset when the meter is enabled
    // and not when it goes.
    Owner().SetActive(false);
    if (!HammerBonus::Instance) return;
    HammerBonus::Instance->multipliyer = MULTIPLIER;
    HammerBonus::Instance->PlayActionAnimation();
}

GameObject& AddBonusMeter(GameObject& parent) {
    using namespace kit;
    using namespace palette;
    // As on the tower.
    constexpr Color kBands[]{kPlayer, kGo, kCoin, kOrange, kDanger};

    GameObject& root = Group(parent, Stretch(), "BonusMeter").SetActive(false);
    auto& meter = root.Add<BonusValue>();
    GameObject& safe = SafeArea(root);
    safe.Add<PopIn>();
    GameObject& board =
        *Pressable(safe, Bottom(0, 320, 1010, 190), Call<&BonusValue::ButtonTapped>(meter)).face;
    Panel(board, Stretch());
    for (int cell = 0; cell < kCells; ++cell) {
        const int multiplier = MultiplierOf(cell);
        const float x = (cell - kCells / 2) * kCellWidth;
        Plate(board, Center(x, 4, kCellWidth - 6, 70 + 14.0f * multiplier), kBands[multiplier - 1]);
        Label(board, Center(x, 4, kCellWidth - 18), std::to_string(100 * multiplier));
    }
    // The sweep refers to the needle by this name, so the two must match.
    GameObject& needle = Group(board, Center(0, 105, 1, 1), "Needle");
    Icon(needle, Center(0, 0, 120), "next").Owner().SetLocalRotation(Euler(0, 0, -90));
    Pill(safe, Bottom(0, 120), kGo, "Smash!", Call<&BonusValue::ButtonTapped>(meter), "hammer")->Add<Pulse>();
    root.Add<Animation>(NeedleSweep());
    return root;
}

}  // namespace brawn
