/*
 * Drives the replay recorder's panel as a finger would, looking controls up by name and touching
 * their rects, and compares the recorded frames with the fight that is running. The fixture starts
 * a fight with the replay tools over it and keeps a reference to the panel. Tap and Drag push
 * input and then tick, so the panel has reacted before a test looks further. A recording must be
 * made and stopped before there is anything to play, so the tests record first and then play,
 * pause or scrub.
 */
#include "meta/replay/default_replay_gui.h"

#include <filesystem>
#include <fstream>

#include "content/fight/move_set.h"
#include "engine/core/application.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "framework/fight/running_fight.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

TEST(ReplayBufferField, KeepsTheDigitsAndTakesThemWhenTheyMakeANumber) {
    // Each row holds the typed text, the text the field keeps and the parsed size. Other
    // characters go before the number is read, so "-12" becomes 12 and loses its sign. A text
    // without digits gives no number at all, not 0, and "007" gives 7 but keeps its zeros.
    const std::tuple<std::string, std::string, std::optional<int>> cases[] = {
        {"600", "600", 600},    {"6a0b0", "600", 600},     {"-12", "12", 12},
        {"", "", std::nullopt}, {"abc", "", std::nullopt}, {"007", "007", 7},
    };
    for (const auto& [typed, kept, size] : cases) {
        // ParseBufferSize rewrites its argument, so it works on a copy and the row still has the
        // typed text for the messages.
        std::string field = typed;
        EXPECT_EQ(DefaultReplayGUI::ParseBufferSize(field), size) << typed;
        EXPECT_EQ(field, kept) << typed;
    }
}

/// A fight under way, with the recorder's panel over it.
class ReplayPanel : public HubTest {
protected:
    // The match starts in the initializer because replay is a reference and can be bound only once
    // the fight has made its replay mode.
    ReplayPanel() : replay(StartMatch()) { Tick(); }

    DefaultReplayGUI& StartMatch() {
        config.moveSet = FighterMoves();
        config.gameGUI.battleGUI = Blank("Hud");
        config.gameGUI.replayTools = ReplayToolsTemplate();
        BeginMatch();
        Vexa::StartFight();
        return dynamic_cast<DefaultReplayGUI&>(*Vexa::replayMode);
    }

    // The result points into the GUI's own list, so read what you need before the next tick. Null
    // means that no control has that name at the moment.
    static const Gui::Control* Find(const std::string& name) {
        const auto control = std::ranges::find(Gui::Controls(), name, &Gui::Control::name);
        return control == Gui::Controls().end() ? nullptr : &*control;
    }
    void Tap(const std::string& name) {
        const Gui::Control* control = Find(name);
        ASSERT_TRUE(control) << name;
        Input::PushFingerDown(control->rect.Center());
        Input::PushFingerUp();
        Tick(3);
    }
    /// Along the slider, by shares of its length; beyond its ends it stops at them.
    void Drag(float from, float to) {
        // Copied before the ticks, so both ends of the drag are measured on the same track. On a
        // track from 100 to 300 a share of 0.1 is 120 and a share of 1.5 is 400, which is past the
        // end.
        const Rect track = Find("Frame")->rect;
        const auto at = [&](float share) {
            return Vec2{track.min.x + share * (track.max.x - track.min.x), track.Center().y};
        };
        Input::PushFingerDown(at(from));
        Tick();
        Input::PushFingerMove(at(to));
        Tick();
        Input::PushFingerUp();
        Tick();
    }
    static std::int64_t FightFrame() { return RunningFight::Current().state.frame; }

    DefaultReplayGUI& replay;
};

TEST_F(ReplayPanel, RecordsAFightAndScrubsIt) {
    EXPECT_FALSE(Find("Replay")) << "nothing to play yet";
    Tap("Rec");
    RunFor(2);
    Tap("Stop");
    ASSERT_GT(std::ssize(replay.recordedFrames), 100);
    const std::int64_t first = replay.recordedFrames.front().state.frame;
    const std::int64_t last = replay.recordedFrames.back().state.frame;

    Tap("Replay");
    // The frame on show is the recording's starting frame plus the index into it: a start at 50
    // and an index of 3 give frame 53.
    const std::int64_t live = replay.currentStartingFrame + replay.currentRecFrame;
    EXPECT_TRUE(replay.isPlaying);
    EXPECT_FALSE(Find("Frame")->enabled) << "the slider waits while it plays";
    Tap("Pause");
    EXPECT_FALSE(replay.isPlaying);
    EXPECT_GT(FightFrame(), live) << "it played on";
    EXPECT_EQ(FightFrame(), replay.recordedFrames[replay.currentRecFrame].state.frame);

    // The drag begins near the opposite end, so reaching the last frame shows that the slider
    // followed the finger.
    Drag(0.1f, 1.5f);
    EXPECT_EQ(FightFrame(), last);
    Tap("<<");
    EXPECT_EQ(FightFrame(), last - 1);
    Drag(0.9f, -0.5f);
    EXPECT_EQ(FightFrame(), first);
    Tap(">>");
    EXPECT_EQ(FightFrame(), first + 1);
    EXPECT_EQ(replay.currentStartingFrame + replay.currentRecFrame, first + 1);

    // The fight stands at first + 1 here because of the scrubbing. Going back must return to the
    // live fight, which is past the last recorded frame.
    const std::int64_t frameBefore = replay.recordedFrames.back().state.frame + 1;
    Tap("Back");
    EXPECT_FALSE(replay.isPlayback);
    EXPECT_GE(FightFrame(), frameBefore) << "the fight goes on from where it was";
    EXPECT_TRUE(Find("Rec"));
}

TEST_F(ReplayPanel, ASecondRecordingKeepsTheFirstAsTrackTwo) {
    for (float seconds : {1.0f, 0.5f}) {
        Tap("Rec");
        RunFor(seconds);
        Tap("Stop");
    }
    Tap("Replay");
    ASSERT_TRUE(Find("Rec 2"));
    // What plays first is the newer recording of half a second. "Rec 2" must swap in the older one
    // of a full second, hence more frames.
    const std::size_t second = replay.recordedFrames.size();
    Tap("Rec 2");
    EXPECT_GT(replay.recordedFrames.size(), second);
}

TEST_F(ReplayPanel, APlaybackToolThatLogsWritesTheFrameOnShow) {
    namespace fs = std::filesystem;
    const fs::path data = fs::path{testing::TempDir()} / "replay_log_test";
    // Emptied first, so a log left by an earlier run can't be the one that is read below.
    fs::remove_all(data);
    fs::create_directories(data);
    Application::SetDataFolder(data);
    Tap("Rec");
    RunFor(1);
    Tap("Stop");
    Tap("Replay");
    Tap("Pause");
    // Playback is paused before this, so the frame in the log and the frame in the fight are still
    // the same when they are compared.
    Drag(0.5f, 0.5f);
    EXPECT_FALSE(Find("Generate Log")) << "only for the playback tool, and only while it logs";
    config.networkOptions.synchronizationAction = NetworkSynchronizationAction::PlaybackTool;
    Tick();
    EXPECT_FALSE(Find("Generate Log"));

    config.networkOptions.logVariables = true;
    Tick();
    Tap("Generate Log");
    std::ifstream log{data / config.networkOptions.textFilePath};
    std::string firstLine;
    std::getline(log, firstLine);
    EXPECT_EQ(firstLine, "frame: " + std::to_string(FightFrame()));
    // The folder is set through a static call and would outlast this test, so it is put back to
    // empty.
    Application::SetDataFolder({});
}

TEST_F(ReplayPanel, ARecordingStopsAtTheBufferSize) {
    replay.maxBuffer = 30;
    Tap("Rec");
    // A second of fighting gives more than 30 frames, as the first test gets over 100 out of two,
    // so the recording has to end by itself.
    RunFor(1);
    EXPECT_FALSE(replay.isRecording);
    EXPECT_EQ(std::ssize(replay.recordedFrames), 30);
}

}  // namespace
}  // namespace brawn
