#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brawn {

class Text;

/// Types `TargetText` out a letter at a time, from where `startingText` leaves off in it.
class TextWriter final : public Component {
public:
    std::string TargetText = "ENTER_TEXT_HERE";
    /// Shown at once. When it is no part of the target, the whole target is typed.
    std::string startingText = "ENTER_TEXT_HERE";
    bool playOnAwake = true;
    /// Seconds per letter.
    float cycleDuration = 0.05f;
    /// Seconds before the first letter.
    float delay = 0;

    /// What the text reads after each letter, from `startingText` to `TargetText`; the first is what is shown
    /// at once.
    static std::vector<std::string> Steps(const std::string& startingText, const std::string& target);

    void Play();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Write();

    Ref<Text> text_;
};

}  // namespace brawn
