/*
 * Builds player 1's on-screen controls and turns touches into presses on the first controller.
 * Kick, jump and pause act at once, while a block is only noted and then pressed again in each
 * fixed step until it runs out. That same step shows or hides the buttons and reads a touch beside
 * them as an attack.
 */
#include "framework/fight/fight_pad.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "framework/config/global_info.h"
#include "framework/fight/vexa_controller.h"
#include "framework/hub/vexa.h"
#include "framework/ui_kit/controls.h"

namespace brawn {
namespace {

// Fixed steps for which even a brief tap keeps the block pressed.
constexpr int kShortestBlock = 24;
constexpr float kButtonSize = 180;
constexpr float kButtonPitch = 250;
constexpr float kButtonHeight = kit::kBannerHeight + 140;

void Press(ButtonPress button) {
    Vexa::GetPlayer1Controller()->PressButton(button);
}

}  // namespace

FightPad& FightPad::Build(GameObject& canvas) {
    using namespace kit;
    GameObject& root = Group(canvas, Stretch(), "FightPad");
    auto& pad = root.Add<FightPad>();
    pad.buttons = Group(root, Stretch(), "Buttons").SetActive(false);
    const auto add = [&](float column, Color color, const char* icon, const char* caption,
                         Operation<> operation) {
        const Place place = Bottom(column * kButtonPitch, kButtonHeight, kButtonSize, kButtonSize);
        // Reacting when the finger lands lets a block begin while the pointer is still held, which
        // is what prolongs it in the fixed step.
        IconButton(*pad.buttons, place, color, icon, std::move(operation), caption).button->clickOnPress =
            true;
    };
    add(-1, palette::kPlayer, "shield", "Block", Call<&FightPad::Block>(pad));
    add(0, palette::kGo, "jump", "Jump", Call<&FightPad::Jump>(pad));
    add(1, palette::kOrange, "kick", "Kick", Call<&FightPad::Kick>(pad));

    pad.pauseHolder = Group(root, Stretch(), "PauseHolder").SetActive(false);
    pad.pauseBtn = RoundButton(*pad.pauseHolder, BottomRight(90, kButtonHeight, 110, 110), palette::kDusk,
                               "pause", Call<&FightPad::Pause>(pad))
                       .root;
    return pad;
}

void FightPad::Kick() {
    Press(ButtonPress::Kick);
}

void FightPad::Jump() {
    Press(ButtonPress::Jump);
}

void FightPad::Block() {
    blockSteps_ = kShortestBlock;
    blockHeld_ = true;
}

void FightPad::Pause() {
    Vexa::PauseGame(true);
}

void FightPad::FixedUpdate() {
    const bool playing = Vexa::gameRunning && !Vexa::config.lockInputs && !Vexa::isPaused();
    // The buttons need a versus fight, but the tap attack below asks only for `playing`.
    const bool fighting = playing && Vexa::gamePlay == GamePlay::VersusMode;
    buttons->SetActive(fighting);
    pauseHolder->SetActive(fighting);
    if (fighting && Input::KeyDown(Key::Escape)) Pause();

    if (playing && Input::PointerDown() && !EventSystem::IsPointerOverUi()) {
        Press(ButtonPress::Button1);
        // Ends what remains of a tapped block, so that it doesn't run on into the attack.
        blockSteps_ = 0;
    }
    // Once the finger lifts this stays false, and a later touch elsewhere can't revive the block;
    // only the button sets it again.
    blockHeld_ = blockHeld_ && fighting && Input::PointerHeld();
    if (blockHeld_ || blockSteps_ > 0) Press(ButtonPress::Block);
    // Counted down after the press, so a tap gives the full 24 presses.
    if (blockSteps_ > 0) --blockSteps_;
}

}  // namespace brawn
