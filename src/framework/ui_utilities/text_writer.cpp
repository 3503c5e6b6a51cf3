#include "framework/ui_utilities/text_writer.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace brawn {
namespace {

bool ContinuesLetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::vector<std::string> TextWriter::Steps(const std::string& startingText, const std::string& target) {
    const std::size_t found = target.find(startingText);
    std::string shown = found == std::string::npos ? std::string{} : startingText;
    std::size_t p = found == std::string::npos ? 0 : found + startingText.size();
    std::vector<std::string> steps{shown};
    // Up to the end of the target and no further, wherever in it the starting text was found.
    while (p < target.size()) {
        // A letter of several bytes goes in whole.
        do {
            shown += target[p++];
        } while (p < target.size() && ContinuesLetter(target[p]));
        steps.push_back(shown);
    }
    return steps;
}

void TextWriter::OnEnable() {
    text_ = Owner().Get<Text>();
    if (playOnAwake) Play();
}

void TextWriter::OnDisable() {
    if (text_) text_->text = startingText;
}

void TextWriter::Play() {
    StartCoroutine(Write());
}

Routine TextWriter::Write() {
    if (delay > 0) co_await Seconds(delay);
    const std::vector<std::string> steps = Steps(startingText, TargetText);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) co_await Seconds(cycleDuration);
        if (!text_) co_return;
        text_->text = steps[i];
    }
}

}  // namespace brawn
