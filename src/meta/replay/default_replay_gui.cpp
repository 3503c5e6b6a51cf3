/*
 * Draws the replay tools over a running fight and turns their buttons into calls on the recorder.
 * ReplayPanel receives the GUI passes and forwards them to DefaultReplayGUI, which picks the
 * groups to draw from the enable flags and the current mode. The controls are drawn again in each
 * pass from the recorder's state, so they keep no state of their own here.
 */
#include "meta/replay/default_replay_gui.h"

#include <charconv>

#include "engine/gui/gui.h"
#include "framework/config/global_info.h"
#include "framework/fight/flux_capacitor.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

constexpr std::size_t kBufferDigits = 6;
/// The slider stops this far short of the right edge.
constexpr float kSliderMargin = 280;
/// Cards behind the recorder's controls and behind the player's, so that they read over the fight.
constexpr Gui::Area kRecorderCard{4, 324, 152, 82};
/// The player's card reaches from its highest row that shows down to under the slider.
constexpr float kPlayerCardBottom = 420;
// The card starts at 4, so it ends at the screen's width less 28. The slider starts at 250 and
// ends at the width less 30, which leaves 2 of the card beyond it.
constexpr float kPlayerCardWidth = Gui::kWidth - kSliderMargin + 248;

/// Draws its recorder's controls in every GUI pass.
class ReplayPanel final : public GuiBehaviour {
public:
    Ref<DefaultReplayGUI> replay;

    void OnGUI() override {
        if (replay) replay->OnGUI();
    }
};

}  // namespace

// Strips the caller's string in place before reading it, so "12a3" becomes "123" and gives 123.
// Text without digits ends up empty and gives nothing, as does a number too large for an int. A
// minus sign is dropped too, so the result is not negative.
std::optional<int> DefaultReplayGUI::ParseBufferSize(std::string& typed) {
    std::erase_if(typed, [](char c) { return c < '0' || c > '9'; });
    int value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    if (typed.empty() || error != std::errc{} || end != typed.data() + typed.size()) return std::nullopt;
    return value;
}

void DefaultReplayGUI::OnGUI() {
    // The pause screen's buttons lie where these do.
    if (!enableControls || !Vexa::gameRunning || Vexa::isPaused()) return;
    if (enableStateTrackerControls) {
        // Under the fight's bars and portraits, which the developer still wants to read.
        Gui::Panel({4, 96, 248, 50});
        if (Gui::Button({10, 101, 115, 40}, "Save State")) SaveState();
        if (Gui::Button({131, 101, 115, 40}, "Load State")) LoadState();
    }
    if (enableRecordingControls) RecordingControls();
    if (enablePlayback && isPlayback) PlaybackControls();
}

void DefaultReplayGUI::RecordingControls() {
    if (isRecording) {
        Gui::Panel(kRecorderCard);
        if (Gui::Button({10, 360, 50, 40}, "Stop")) StopRecording();
        return;
    }
    // Recording cannot be started during playback, whose controls use the same part of the screen.
    if (isPlayback) return;
    Gui::Panel(kRecorderCard);
    if (enableRecording) {
        Gui::Label({10, 330, 80, 25}, "Buffer Size");
        // The text is made anew from the stored size in each pass, so an entry that does not parse
        // leaves the old size in place.
        std::string typed = std::to_string(maxBuffer);
        if (Gui::TextField({95, 330, 55, 25}, "BufferSize", typed, kBufferDigits)) {
            if (const std::optional<int> size = ParseBufferSize(typed)) maxBuffer = *size;
        }
        if (Gui::Button({10, 360, 50, 40}, "Rec")) StartRecording();
    }
    if (enablePlayback && !recordedFrames.empty() && Gui::Button({70, 360, 50, 40}, "Replay")) Play(1);
}

void DefaultReplayGUI::PlaybackControls() {
    const auto& network = Vexa::config.networkOptions;
    // The frames must not be empty, because the log button reads the state at the current frame.
    const bool logging = network.synchronizationAction == NetworkSynchronizationAction::PlaybackTool &&
                         network.logVariables && Vexa::fluxCapacitor && !recordedFrames.empty();
    // The card starts 6 above the highest row in use: the log button at 270, the track buttons at
    // 300, or the frame label at 330. With the log but no second track, the row at 300 stays
    // blank.
    const float top = logging ? 264 : !track2.empty() ? 294 : 324;
    Gui::Panel({4, top, kPlayerCardWidth, kPlayerCardBottom - top});
    if (logging && Gui::Button({10, 270, 140, 25}, "Generate Log"))
        Vexa::fluxCapacitor->CreateLogFile(recordedFrames[currentRecFrame].state);
    if (!track2.empty()) {
        if (Gui::Button({10, 300, 60, 25}, "Rec 1")) SetTrack(1);
        if (Gui::Button({80, 300, 60, 25}, "Rec 2")) SetTrack(2);
    }
    Gui::Label({10, 330, 80, 25}, "Frame:");
    // Counts from where the recording began: a start of 120 and index 15 show 135.
    Gui::Label({100, 330, 70, 25}, std::to_string(currentStartingFrame + currentRecFrame));
    // Returns at once, so that the rest of the pass does not act on a playback that has just been
    // stopped.
    if (enablePlayerControl && Gui::Button({10, 360, 50, 40}, "Back")) return Stop();
    if (isPlaying) {
        if (Gui::Button({70, 360, 50, 40}, "Pause")) Pause();
    } else {
        if (Gui::Button({70, 360, 50, 40}, "Play")) Play(0);
        if (Gui::Button({130, 360, 50, 40}, "<<")) MoveBack();
        if (Gui::Button({190, 360, 50, 40}, ">>")) MoveForward();
    }
    float frame = static_cast<float>(currentRecFrame);
    // The last index is one less than the count, so 300 frames give 299. The count is signed, so
    // an empty recording gives -1, which is raised to 0.
    const float last = static_cast<float>(std::max<std::ptrdiff_t>(std::ssize(recordedFrames) - 1, 0));
    const Gui::Area track{250, 375, Gui::kWidth - kSliderMargin, 40};
    // Dragging works while playback is paused. The slider's value is a float, so it is rounded to
    // the nearest frame.
    if (Gui::Slider(track, "Frame", frame, 0, last, !isPlaying))
        SetFrame(static_cast<int>(std::lround(frame)));
}

Template ReplayToolsTemplate() {
    return {"ReplayTools", [](GameObject& root) {
                auto& replay = root.Add<DefaultReplayGUI>();
                // Both components are on the same root, and the panel draws nothing until it is
                // given its recorder.
                root.Add<ReplayPanel>().replay = replay;
            }};
}

}  // namespace brawn
