// The logo mode's timing and result, and the attract demos' rotation with the opening movie.
#include "Advertise/logomode.h"

#include "Advertise/demoplayback.h"
#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/savedata.h"
#include "Advertise/stageui.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "gameview.h"
#include "leveltables.h"
#include "lib3d/latedraw.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "orv/MoviePlayer.h"
#include "pad.h"
#include "render/texlist.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Each test starts on a fresh heap, task pool and game state with the attract words cleared, then
// drives the mode by hand, one call for each frame. RunLogo steps the logo until it reports. The
// demo tests call StartAttractDemo, which moves on to the next row, and then run the watch task or
// the pad playback. The place in the rotation outlives MenuPrepare, so the ClearAttractState in
// SetUp is what makes a test's first demo row 0.
class LogoMode : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        GetGameState() = GameStateWords{};
        ClearAttractState();
    }
    void TearDown() override { MenuPrepare(); }

    // Runs the logo from its entry until it reports: the frames spent in each state and the report.
    static int32_t RunLogo(std::map<int32_t, int32_t>* framesInState = nullptr) {
        LogoModeInit();
        // The bound turns a logo that never reports into a result of 0 instead of a hang.
        for (int32_t frame = 1; frame < 1000; ++frame) {
            ResetLateDrawArena();
            // Read before the step, so a frame counts for the state it began in. The reporting
            // frame therefore counts as kLogoFinished, though that step already leaves the logo in
            // kLogoIdle.
            const int32_t state = GetLogoState().state;
            const int32_t result = LogoStep();
            if (framesInState != nullptr) ++(*framesInState)[state];
            if (result != 0) return result;
        }
        return 0;
    }

    // An event number the program holds no event for.
    static int32_t AbsentEvent() {
        int32_t event = 0;
        // The bound is tested before the table is read. With no empty slot the result is
        // kEventCount, which callers must rule out before using it.
        while (event < kEventCount && EventTable[event] != nullptr)
            ++event;
        return event;
    }
};

TEST_F(LogoMode, TheLogoTakes194FramesAndLeadsToTheMovieOnTheFirstBoot) {
    std::map<int32_t, int32_t> frames;
    EXPECT_EQ(RunLogo(&frames), kScreenResultLogoMovie);
    // The three counts add up to the 194 frames: 152 + 41 + 1, the last being the frame that
    // reports.
    EXPECT_EQ(frames[kLogoFadingIn], 152);
    EXPECT_EQ(frames[kLogoFadingOut], 41);
    EXPECT_EQ(frames[kLogoFinished], 1);
    EXPECT_EQ(GetLogoState().state, kLogoIdle);
    EXPECT_TRUE(AttractAllowsMovie());
    EXPECT_EQ(FrontEndActive, 0);
    EXPECT_EQ(LogoStep(), 0) << "idle afterwards";
}

TEST_F(LogoMode, TheLogoEntryClearsTheDemoWordsAndStartsAFreshRecord) {
    StartAttractDemo();
    GetSaveData().emblemBits[0] = 0xFF;
    ClearAttractState();
    EXPECT_EQ(NextDemoIndex(), 0);
    EXPECT_EQ(DemoActive(), 0);
    EXPECT_EQ(GetGameState().demoNumber, 0);
    EXPECT_EQ(GetSaveData().emblemBits[0], DefaultSaveData().emblemBits[0]);
}

TEST_F(LogoMode, DemosRotateThroughSixRowsAndTheOpeningMovieFollowsTheSixth) {
    // Six rows, with the first repeated as the seventh entry, so that i = 6 checks the wrap from
    // row 5 back to row 0.
    const DemoRow kRows[] = {{29, 2, 0, 27},  {33, 0, 0, 13}, {33, 0, 0, 40}, {26, 1, 0, 18},
                             {32, 1, 6, 183}, {1, 2, 7, 212}, {29, 2, 0, 27}};
    for (int i = 0; i < 7; ++i) {
        StartAttractDemo();
        const GameStateWords& gs = GetGameState();
        EXPECT_EQ(gs.level, kRows[i].level) << "demo " << i;
        EXPECT_EQ(gs.act, kRows[i].act) << "demo " << i;
        EXPECT_EQ(gs.character, kRows[i].character) << "demo " << i;
        EXPECT_EQ(gs.demoNumber, kRows[i].event) << "demo " << i;
        EXPECT_EQ(gs.demoPlaying, 2);
        EXPECT_EQ(DemoActive(), 1);
        EXPECT_LT(HudVisibility, 0) << "the in-game display stays hidden";
        for (int32_t flag : {166, 281, 464})
            EXPECT_EQ(GetEventFlag(flag), 1) << flag;
        EXPECT_EQ(GetEventFlag(393), 0) << "every demo has an event";
        EXPECT_EQ(AttractAllowsMovie(), i == 5) << "the opening movie follows the sixth demo";
        // A marker that is no playlist started here: a 0 read after AttractDemoEnd must then have
        // been written by that call, and the 0 from the sixth demo cannot show up again in the
        // seventh.
        GetMoviePlayerState().playlist = -1;
        EXPECT_EQ(AttractDemoEnd(), 0);
        EXPECT_EQ(GetMoviePlayerState().playlist, i == 5 ? 0 : -1) << "demo " << i;
        MenuPrepare();
        EXPECT_EQ(GetGameState().demoPlaying, 0);
        EXPECT_EQ(GetGameState().demoNumber, 0);
        EXPECT_EQ(DemoActive(), 0);
        EXPECT_EQ(HudVisibility, 0);
        EXPECT_EQ(GetGameState().level, 0);
        // After a demo the logo goes to the menus, until the rotation has come round.
        if (i == 0 || i == 5) {
            // Running the logo here must not disturb the rotation: the passes i = 1 and i = 6
            // still expect rows 1 and 0.
            EXPECT_EQ(RunLogo(), i == 0 ? kScreenResultDone : kScreenResultLogoMovie) << i;
        }
    }
}

TEST_F(LogoMode, TheDemoEventTaskEndsTheDemoOnceItsEventHasPlayed) {
    // Row 3 runs an event and has no recording; an event that is not in the program has played at once.
    for (int32_t row = 0; row <= 3; ++row)
        StartAttractDemo();
    // Replaced after the last StartAttractDemo, which writes this number itself, and before the
    // task that acts on it is created.
    GetGameState().demoNumber = AbsentEvent();
    ASSERT_LT(GetGameState().demoNumber, kEventCount);
    CreateDemoPlaybackTask();
    EXPECT_EQ(DemoEventFinished(), 0);
    // Cleared before the task first runs, so the leave request found below comes from the task.
    ClearStageEndRequest();
    TaskExecAll(); // loads and starts the event
    TaskExecAll(); // the event no longer plays
    EXPECT_EQ(DemoEventFinished(), -1);
    EXPECT_EQ(GetGameState().exitRequest, kStageEndLeave);
    TaskExecAll();
    EXPECT_EQ(CountLiveTasks(), 0) << "the watch task has gone";
}

TEST_F(LogoMode, MenuPrepareUnpacksTheLiveRecordIntoTheMenuSnapshot) {
    // The two play times differ, so finding 1234 in both the snapshot and the game state shows
    // that the save record is the source.
    GetSaveData().playTime = 1234;
    GetGameState().playTime = 0;
    MenuPrepare();
    EXPECT_EQ(GetLoadedSaveImage().playTime, 1234u);
    EXPECT_EQ(GetGameState().playTime, 1234u);
}

TEST_F(LogoMode, ADemoWhoseEventIsNotInTheProgramReplaysItsRecordingOnPortZeroAndEndsWithIt) {
    for (int32_t row = 0; row < kDemoCount; ++row)
        EXPECT_EQ(DemoRecordingFrames(row) > 0, row <= 2) << "rows 0 to 2 have recordings";
    PadRecord pad{};
    // Playback writes through this pointer, so the test can watch a record of its own. The pointer
    // has to go back to PortPads before pad goes out of scope.
    PortPadPointers[0] = &pad;
    StartAttractDemo(); // row 0, given an event that is not in the program
    GetGameState().demoNumber = AbsentEvent();
    ASSERT_LT(GetGameState().demoNumber, kEventCount);
    CreateDemoPlaybackTask();
    ClearStageEndRequest();
    TaskExecAll();
    ASSERT_EQ(DemoPlaybackActive, 1);
    const int32_t frames = DemoRecordingFrames(0);
    bool moved = false, jumped = false;
    for (int32_t f = 0; f < frames; ++f) {
        // Both words are refilled each frame as a real pad would do, so a 0x4 press seen below
        // comes from the recording and not from an earlier frame.
        pad.held = pad.pressed = f == 100 ? 0x8u : 0u; // a real start on one frame
        DemoPadPlayback();
        if (f == 100) {
            EXPECT_NE(pad.held & 0x8u, 0u) << "a real start is kept";
            EXPECT_NE(pad.pressed & 0x8u, 0u);
        }
        // The complement has to match the merged buttons, including frame 100, where the real
        // start is added to the recorded ones.
        EXPECT_EQ(pad.heldComplement, ~pad.held);
        moved = moved || pad.stickX != 0;
        jumped = jumped || (pad.pressed & 0x4u) != 0;
        ASSERT_EQ(GetGameState().exitRequest, kStageEndNone) << f;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(jumped);
    EXPECT_EQ(DemoRecordingPosition(), frames);
    // The loop used up every recorded frame without ending the demo; it is this one further call,
    // with nothing left to play, that stops playback and asks to leave.
    DemoPadPlayback();
    EXPECT_EQ(DemoPlaybackActive, 0);
    EXPECT_EQ(GetGameState().exitRequest, kStageEndLeave) << "the demo ends with its recording";
    PortPadPointers[0] = &PortPads[0];
}

TEST_F(LogoMode, EachTitleDemoPlaceHasARecordingAndReplayModePlaysIt) {
    const int32_t kPlaces[6][2] = {{4, 0}, {8, 2}, {12, 0}, {2, 0}, {1, 2}, {5, 2}};
    for (const auto& p : kPlaces)
        EXPECT_GT(PlaceRecordingFrames(p[0], p[1]), 300) << p[0] << " " << p[1];
    EXPECT_EQ(PlaceRecordingFrames(29, 2), 0) << "a demo with an event has none";
    PadRecord pad{};
    PortPadPointers[0] = &pad;
    struct Case {
        int32_t level, act, replayMode, active;
    };
    // Level 12 act 0 has a recording, yet it plays in mode 2 and not in mode 1; level 29 act 2 has
    // none, so mode 2 alone does not start playback.
    for (const Case c : {Case{12, 0, 2, 1}, Case{12, 0, 1, 0}, Case{29, 2, 2, 0}}) {
        // Stops what the case before may have started, so that each case sees only its own result.
        StopDemoRecording();
        // SetReplayFlags is given only the mode, so the place must be set first.
        SetLevelAct(c.level, c.act);
        SetReplayFlags(c.replayMode);
        EXPECT_EQ(DemoPlaybackActive, c.active) << c.level << " " << c.replayMode;
    }
    StopDemoRecording();
    SetLevelAct(12, 0);
    SetReplayFlags(2);
    bool steered = false;
    // One call for each recorded frame. The pad starts at zero and nothing else here writes to it,
    // so a stickY other than zero comes from the recording.
    for (int32_t f = 0; f < PlaceRecordingFrames(12, 0); ++f) {
        DemoPadPlayback();
        steered = steered || pad.stickY != 0;
    }
    EXPECT_TRUE(steered);
    StopDemoRecording();
    PortPadPointers[0] = &PortPads[0];
}

} // namespace
