/*
 * Saves, records and replays fights by copying whole `FightState` values out of and into the
 * running fight. `Record` fills `recordedFrames` until `StopRecording` files them as track 1, and
 * `Play` then shows a track by having `SetFrame` overwrite the fight's state. Recording and
 * playback exclude each other.
 */
#include "framework/fight/replay_mode.h"

#include "engine/core/log.h"
#include "framework/config/global_info.h"
#include "framework/fight/camera_script.h"
#include "framework/fight/running_fight.h"
#include "framework/hub/vexa.h"

namespace brawn {

void ReplayMode::SaveState() {
    saved_ = RunningFight::Current().state;
    Say("State saved");
}

void ReplayMode::LoadState() {
    // While the fighters are held, the end of a round is under way on the screen: the finishing moves or the
    // revive on offer, a finisher landing, the next round coming. A fight put back from before then would go
    // on with none of its buttons, its opponent idle, and no way out.
    if (!saved_ || isPlayback || Vexa::config.lockInputs) return;
    RunningFight::Current().state = *saved_;
    Say("State loaded");
}

void ReplayMode::StartRecording() {
    if (!enableRecording || isRecording || isPlayback) return;
    recordedFrames.clear();
    isRecording = true;
    Say("Recording");
}

void ReplayMode::Record(const FightState& state, std::array<std::uint32_t, 2> inputs) {
    if (!isRecording) return;
    recordedFrames.push_back({inputs, state});
    // At the default of 360 frames, a recording lasts six seconds.
    if (std::ssize(recordedFrames) >= maxBuffer) StopRecording();
}

void ReplayMode::StopRecording() {
    // `Play` calls this whether or not a recording is on, so it must do nothing when there is
    // none.
    if (!std::exchange(isRecording, false)) return;
    // An empty recording leaves both tracks as they were. Otherwise track 1 moves to track 2 and
    // the old track 2 is dropped.
    if (!recordedFrames.empty()) track2 = std::exchange(track1, recordedFrames);
    SetTrack(1);
    Say("Recording stopped");
}

void ReplayMode::SetTrack(int track) {
    const std::vector<RecordedFrame>& frames = track == 2 ? track2 : track1;
    if (frames.empty() || isRecording) return;
    recordedFrames = frames;
    currentStartingFrame = frames.front().state.frame;
    // Has an effect only in a playback, where the shown frame is clamped to the new track.
    SetFrame(currentRecFrame);
}

void ReplayMode::Play(int track) {
    StopRecording();
    if (track != 0) SetTrack(track);
    if (!enablePlayback || recordedFrames.empty()) return;
    // Taken only when a playback begins. Changing tracks in the middle of one would otherwise save
    // a replayed frame as the fight to return to.
    if (!std::exchange(isPlayback, true)) beforePlayback_ = RunningFight::Current().state;
    isPlaying = true;
    const bool atEnd = currentRecFrame + 1 >= std::ssize(recordedFrames);
    // With 3 frames and frame 2 shown, the end is reached and it starts over; from frame 1 it goes
    // on.
    SetFrame(track != 0 || atEnd ? 0 : currentRecFrame);
}

void ReplayMode::Stop() {
    isPlaying = false;
    if (std::exchange(isPlayback, false)) RunningFight::Current().state = beforePlayback_;
}

void ReplayMode::SetFrame(int frame) {
    if (!isPlayback) return;
    // `Play` and `SetTrack` refuse empty tracks, so the upper bound is not below 0 in a playback.
    currentRecFrame = std::clamp(frame, 0, static_cast<int>(recordedFrames.size()) - 1);
    RunningFight::Current().state = recordedFrames[currentRecFrame].state;
}

void ReplayMode::StepPlayback() {
    if (isPlaying) MoveForward();
    // The last frame stays on show: this pauses, and only `Stop` gives the fight back.
    if (currentRecFrame + 1 >= std::ssize(recordedFrames)) Pause();
    Vexa::cameraScript->DoFixedUpdate();
}

void ReplayMode::Update() {
    if (!enableControls || !Vexa::gameRunning) return;
    if (enableStateTrackerControls) {
        if (Input::KeyDown(saveState)) SaveState();
        if (Input::KeyDown(loadState)) LoadState();
    }
    if (enableRecordingControls) {
        if (Input::KeyDown(recordKey)) isRecording ? StopRecording() : StartRecording();
        if (Input::KeyDown(playbackKey)) isPlayback ? Stop() : Play(1);
    }
}

void ReplayMode::Say(std::string_view message) const {
    if (showConsoleMessages) Log::Info("{}", message);
}

}  // namespace brawn
