#pragma once

#include <optional>

#include "engine/input/input.h"
#include "framework/fight/sim/fight_state.h"
#include "framework/screens/vexa_screen.h"

namespace brawn {

struct RecordedFrame {
    /// What the fighters pressed, and the state that it led to.
    std::array<std::uint32_t, 2> inputs{};
    FightState state;
};

/// Records a fight and plays it back. During a playback the fight itself stands still and raises no events.
class ReplayMode : public VexaScreen {
public:
    bool enableControls = true;
    bool enableStateTrackerControls = true;
    bool enableRecordingControls = true;
    bool enableRecording = true;
    bool enablePlayback = true;
    bool enablePlayerControl = true;
    bool showConsoleMessages = true;
    /// A recording stops by itself after this many frames.
    int maxBuffer = 360;
    Key saveState = Key::F2;
    Key loadState = Key::F3;
    Key recordKey = Key::F12;
    Key playbackKey = Key::F11;

    bool isRecording = false;
    bool isPlayback = false;
    /// In a playback, and not paused.
    bool isPlaying = false;
    /// The track that is chosen: its frames, the fight frame of the first, and the one that is shown.
    std::vector<RecordedFrame> recordedFrames;
    std::int64_t currentStartingFrame = 0;
    int currentRecFrame = 0;
    /// The latest recording, and the one before it.
    std::vector<RecordedFrame> track1;
    std::vector<RecordedFrame> track2;

    virtual void SaveState();
    virtual void LoadState();
    virtual void StartRecording();
    virtual void StopRecording();
    /// Plays that track, 1 or 2, from its start. With 0 it goes on from the frame that is shown.
    virtual void Play(int track);
    virtual void Pause() { isPlaying = false; }
    /// Ends the playback. The fight goes on from where it was before.
    virtual void Stop();
    virtual void MoveForward() { SetFrame(currentRecFrame + 1); }
    virtual void MoveBack() { SetFrame(currentRecFrame - 1); }
    /// Clamped to the track.
    virtual void SetFrame(int frame);
    virtual void SetTrack(int track);

    /// For the fight's loop, after each step of the simulation.
    void Record(const FightState& state, std::array<std::uint32_t, 2> inputs);
    /// For the hub, in place of a fight step.
    void StepPlayback();
    void Update() override;

private:
    void Say(std::string_view message) const;

    std::optional<FightState> saved_;
    FightState beforePlayback_;
};

}  // namespace brawn
