#pragma once

#include <functional>

#include "engine/audio/audio_clip.h"
#include "framework/screens/vexa_screen.h"

namespace brawn {

class Selectable;

/// Menus by keyboard or controller.
namespace VexaScreenExtensions {

struct Sounds {
    AudioClip moveCursor;
    AudioClip confirm;
    AudioClip cancel;
};

/// The screen's `firstSelectableGameObject` if that can be used; else its highest control, the leftmost among
/// equals; else null.
Selectable* FindFirstSelectable(const VexaScreen& screen);
/// Selects it, or with null nothing. The ring round it shows only from a key press until the next touch.
void HighlightOption(Selectable* option);
/// For a screen's `DoFixedUpdate`: the arrows move the highlight or slide a slider, Return or button 1
/// presses, and button 2 cancels. Escape is the hub's. True when it used an input.
bool DefaultNavigationSystem(const VexaScreen& screen, const StepInputs& inputs, const Sounds& sounds = {},
                             const std::function<void()>& cancelAction = {});

}  // namespace VexaScreenExtensions
}  // namespace brawn
