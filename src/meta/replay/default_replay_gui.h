#pragma once

#include <string>

#include "engine/scene/template.h"
#include "framework/fight/replay_mode.h"

namespace brawn {

/// The recorder's controls, drawn over a running fight: save and load a state, record, and play back with a
/// slider over the frames.
class DefaultReplayGUI final : public ReplayMode {
public:
    /// A buffer size as typed: the digits alone, or nothing when they do not make a number.
    static std::optional<int> ParseBufferSize(std::string& typed);

    /// One pass of the controls, once a tick.
    void OnGUI();

private:
    void RecordingControls();
    void PlaybackControls();
};

/// For `GameGUI::replayTools`.
Template ReplayToolsTemplate();

}  // namespace brawn
