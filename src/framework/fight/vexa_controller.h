#pragma once

#include <cstdint>

namespace brawn {

enum class ButtonPress {
    /// The next blow of the chain.
    Button1 = 16,
    Kick = 32,
    Jump = 4,
    Block = 64,
    /// Pauses and resumes.
    Start = 128,
};

/// The button's bit in `StepInputs` and in `Vexa::OnInput`.
constexpr std::uint32_t BitOf(ButtonPress button) {
    return static_cast<std::uint32_t>(button);
}

/// Gathers one player's buttons between two fight steps.
class VexaController {
public:
    /// The computer plays this fighter.
    bool isCPU = false;

    /// Down for the next fight step only.
    void PressButton(ButtonPress button) { down_ |= BitOf(button); }
    /// For the fight step: what has been pressed since the last one.
    std::uint32_t Poll() {
        const std::uint32_t down = down_;
        down_ = 0;
        return down;
    }

private:
    std::uint32_t down_ = 0;
};

}  // namespace brawn
