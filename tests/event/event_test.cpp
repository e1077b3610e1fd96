// The event lifecycle, the skip, the hand-back's hold and music tasks, and the refusals of bad loads.
#include "Advertise/msgwindow.h"
#include "coopthread.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "mainloop.h"
#include "music.h"
#include "pad.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int32_t kEventScript = 500; // a free slot the tests fill
constexpr uint32_t kStart = 0x8;

// What the scripts saw: each call as "phase:thread value:thread id".
struct Calls {
    std::vector<int32_t> phases;
    std::vector<uint64_t> ids;
    int32_t playResumed = 0; // main(1) went on after a wait that a skip should have ended
} g_calls;

int32_t g_playFrames = 100;
bool g_declarePlay = true;
int32_t g_endFrames = 0;

void Record(int32_t phase) {
    g_calls.phases.push_back(phase);
    g_calls.ids.push_back(phase == kEventPhaseLoad ? 0 : CoopThreadId(nullptr));
}

void EventTestScriptMain(int32_t phase) {
    Record(phase);
    if (phase == kEventPhasePlay) {
        EV_ControlOff();
        if (g_declarePlay) EV_SetPlayThread();
        EV_Wait(g_playFrames);
        ++g_calls.playResumed;
    } else if (phase == kEventPhaseEnd) {
        EV_Wait(g_endFrames);
        EV_ControlOn();
    }
}

constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
const EventHeader kHeader = {EventTestScriptMain, kNoLists};

// One logic step as the game runs it: pads already read, the threads' turn, then the exec pass.
void Step(uint32_t pressed = 0) {
    PortPads[0].pressed = pressed;
    CoopThreadSwitch();
    TaskExecAll();
    PortPads[0].pressed = 0;
}

struct Events : ::testing::Test {
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        CoopThreadInit();
        GetGameState() = GameStateWords{};
        GetFrameEndState().presentHold = 0;
        GetMainLoopBlock().saveState = 0;
        EnableControl();
        ClearCurrentSubtitle();
        EV_ResetSeen();
        g_calls = {};
        g_playFrames = 100;
        g_declarePlay = true;
        g_endFrames = 0;
        EventTable[kEventScript] = &kHeader;
    }
    void TearDown() override {
        CoopThreadDeleteAll();
        CoopThreadInit();
        EventTable[kEventScript] = nullptr;
        TaskPoolInit();
    }
    // Steps until the thread is gone (at most `limit` steps); the number of steps taken.
    int32_t RunOut(int32_t limit = 400) {
        int32_t n = 0;
        while (EV_IsActive() && n < limit) {
            Step();
            ++n;
        }
        return n;
    }
};

TEST_F(Events, AStartedEventPlaysOnItsThreadAndHandsBack) {
    g_playFrames = 20;
    EV_Load(kEventScript);
    ASSERT_EQ(g_calls.phases, std::vector<int32_t>{kEventPhaseLoad});
    EXPECT_EQ(IsControlEnabled(), 0);
    EV_Start();
    EXPECT_EQ(EV_IsActive(), 1);
    EXPECT_EQ(EV_IsPlaying(), 0) << "the thread has not had its first turn";
    EXPECT_EQ(EV_CheckSeen(kEventScript), 1);
    EXPECT_EQ(GetFrameEndState().presentHold, 1);

    // The start hold: its first run sets up, then 16 counted runs keep the picture.
    std::vector<int32_t> holds;
    for (int i = 0; i < 18; ++i) {
        Step();
        holds.push_back(GetFrameEndState().presentHold);
        if (i == 0) {
            EXPECT_EQ(EV_IsPlaying(), 1);
        }
    }
    EXPECT_EQ(std::vector<int32_t>(holds.begin(), holds.begin() + 16), std::vector<int32_t>(16, 1));
    EXPECT_EQ(holds[16], 0);

    RunOut();
    EXPECT_EQ(EV_IsActive(), 0);
    EXPECT_EQ(EV_IsPlaying(), 0);
    ASSERT_EQ(g_calls.phases, (std::vector<int32_t>{kEventPhaseLoad, kEventPhasePlay, kEventPhaseEnd}));
    EXPECT_EQ(g_calls.ids[1], g_calls.ids[2]);
    EXPECT_EQ(g_calls.playResumed, 1);
    EXPECT_EQ(IsControlEnabled(), 1);

    // The hand-back's release hold: the picture shows again at its 7th counted run, the event-end word
    // clears at the 8th.
    EXPECT_EQ(GetGameState().afterClearEvent, -1);
    EXPECT_EQ(GetFrameEndState().presentHold, 1);
    std::vector<int32_t> shown, ended;
    for (int i = 0; i < 10; ++i) {
        Step();
        shown.push_back(GetFrameEndState().presentHold);
        ended.push_back(GetGameState().afterClearEvent);
    }
    // The thread ended one step after EV_Finish, which made the task: one of its runs is behind us.
    EXPECT_EQ(shown[5], 0);
    EXPECT_EQ(shown[4], 1);
    EXPECT_EQ(ended[5], -1);
    EXPECT_EQ(ended[6], 0);
}

TEST_F(Events, AScriptThatNeverDeclaresItselfPlayingCannotBeSkipped) {
    g_declarePlay = false;
    EV_Load(kEventScript);
    EV_Start();
    for (int i = 0; i < 90; ++i) {
        Step(i >= 70 ? kStart : 0);
        EXPECT_EQ(EV_IsPlaying(), 0);
        EXPECT_EQ(EV_IsActive(), 1);
    }
    RunOut();
    EXPECT_EQ(g_calls.playResumed, 1);
    EXPECT_EQ(EV_HoldsFadeIn(), 0);
}

TEST_F(Events, TheSkipEndsThePlayPhaseAfterSixtyWaitedFrames) {
    GetGameState().stageMode = kStageModeStartPlay;
    EV_Load(kEventScript);
    EV_Start();
    Step(); // first turn: the script waits from here
    testing::internal::CaptureStderr();
    for (int i = 0; i < 30; ++i)
        Step(i == 29 ? kStart : 0); // waited frame 30: too early, and not remembered
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("cantcansel"), std::string::npos);
    EXPECT_EQ(EV_HoldsFadeIn(), 0);
    for (int i = 30; i < 89; ++i)
        Step();
    testing::internal::CaptureStderr();
    Step(kStart); // waited frame 90
    EXPECT_EQ(EV_HoldsFadeIn(), 1);
    for (int i = 0; i < 9; ++i)
        Step(); // the ten bare switches of the skip hold the picture
    EXPECT_EQ(GetFrameEndState().presentHold, 1);
    EXPECT_EQ(g_calls.phases.back(), kEventPhasePlay);
    RunOut();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cantcansel"), std::string::npos);
    EXPECT_NE(log.find("EV_CanselThread"), std::string::npos);
    ASSERT_EQ(g_calls.phases, (std::vector<int32_t>{kEventPhaseLoad, kEventPhasePlay, kEventPhaseEnd}));
    EXPECT_EQ(g_calls.ids[1], g_calls.ids[2]) << "the end phase runs on the same thread";
    EXPECT_EQ(g_calls.playResumed, 0) << "the play phase never resumes";
    EXPECT_EQ(GetGameState().stageMode, kStageModePlay);
    EXPECT_EQ(EV_HoldsFadeIn(), kEventCancelDone);
    EXPECT_EQ(EV_IsActive(), 0);
    EXPECT_EQ(IsControlEnabled(), 1);

    // The cancel word stays until the next event thread starts.
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_EQ(EV_HoldsFadeIn(), kEventCancelDone);
    EV_Load(kEventScript);
    EV_Start();
    Step();
    EXPECT_EQ(EV_HoldsFadeIn(), 0);
}

TEST_F(Events, APressInTheEndPhaseNeverActs) {
    g_playFrames = 61;
    g_endFrames = 40;
    EV_Load(kEventScript);
    EV_Start();
    for (int i = 0; i < 62; ++i)
        Step();
    ASSERT_EQ(g_calls.phases.back(), kEventPhaseEnd);
    Step(kStart);
    RunOut();
    EXPECT_EQ(g_calls.playResumed, 1);
    EXPECT_EQ(g_calls.phases.size(), 3u);
    EXPECT_EQ(EV_IsActive(), 0);
}

TEST_F(Events, ASkipDuringASaveWaitsForTheSaveToEnd) {
    EV_Load(kEventScript);
    EV_Start();
    for (int i = 0; i < 62; ++i)
        Step();
    GetMainLoopBlock().saveState = 1;
    Step(kStart);
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(g_calls.phases.back(), kEventPhasePlay);
    EXPECT_EQ(EV_HoldsFadeIn(), 1);
    GetMainLoopBlock().saveState = 0;
    RunOut();
    EXPECT_EQ(g_calls.playResumed, 0);
    EXPECT_EQ(EV_HoldsFadeIn(), kEventCancelDone);
}

TEST_F(Events, BadLoadsAreRefusedAndTheirStartDoesNothing) {
    EventTable[kEventScript + 1] = nullptr;
    for (int32_t bad : {-1, kEventCount, kEventScript + 1}) {
        testing::internal::CaptureStderr();
        EV_Load(bad);
        EV_Start();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("EV_Load"), std::string::npos) << bad;
        EXPECT_EQ(EV_IsActive(), 0) << bad;
        EXPECT_EQ(CountLiveTasks(), 0) << bad;
        EXPECT_EQ(IsControlEnabled(), 1) << bad;
    }

    // While an event thread exists, a second load is refused and its start leaves the event alone.
    EV_Load(kEventScript);
    EV_Start();
    Step();
    const int live = CountLiveTasks();
    EV_Load(kEventScript);
    EV_Start();
    EXPECT_EQ(CountLiveTasks(), live) << "no hand-back tasks for the live event";
    EXPECT_EQ(g_calls.phases.size(), 2u) << "no second main(0)";
    EXPECT_EQ(GetGameState().afterClearEvent, 0);
    RunOut();
    EXPECT_EQ(g_calls.phases.size(), 3u);
}

TEST_F(Events, TasksOfTheEventDieWithItButNotTheHandBack) {
    static int freedInside = 0, freedOutside = 0;
    freedInside = freedOutside = 0;
    struct Local {
        static void Inside(Task*) { ++freedInside; }
        static void Outside(Task*) { ++freedOutside; }
        static void Main(int32_t phase) {
            if (phase != kEventPhasePlay) return;
            EV_SetPlayThread();
            CreateTask(kTaskFlagTaskWork, 2, nullptr)->destructor = Inside;
            EV_Wait(3);
        }
    };
    const EventHeader header = {Local::Main, kNoLists};
    EventTable[kEventScript] = &header;
    CreateTask(kTaskFlagTaskWork, 2, nullptr)->destructor = Local::Outside;
    EV_Load(kEventScript);
    EV_Start();
    RunOut();
    Step();
    EXPECT_EQ(freedInside, 1);
    EXPECT_EQ(freedOutside, 0);
}

struct MusicCase {
    int32_t level, act, event;
    bool newEvent;
    int32_t track; // the request after the decision: -1 the music task only re-created, 5 untouched
};

TEST_F(Events, TheMusicAfterAnEventFollowsTheLevelAndTheEvent) {
    const MusicCase cases[] = {
        {33, 3, 10, false, 42}, {33, 3, 10, true, 5},   {33, 1, 10, false, 67},  {26, 0, 10, false, 76},
        {29, 0, 10, false, 31}, {32, 1, 10, false, 31}, {34, 0, 10, false, -1},  {27, 0, 10, false, 5},
        {5, 0, 10, false, 5},   {33, 3, 26, false, 5},  {33, 3, 358, false, -1},
    };
    for (const MusicCase& c : cases) {
        TaskPoolInit();
        GetGameState().level = static_cast<int16_t>(c.level);
        GetGameState().act = static_cast<int16_t>(c.act);
        EV_SetCurrentEvent(c.event);
        EV_Finish();
        SetBGM(5);
        for (int i = 0; i < 8; ++i) {
            TaskExecAll();
            if (c.newEvent && i == 3) EV_SetCurrentEvent(99);
        }
        EXPECT_EQ(GetRequestedBGM(), 5) << "decided early, level " << c.level << " event " << c.event;
        TaskExecAll();
        EXPECT_EQ(GetRequestedBGM(), c.track)
            << "level " << c.level << " act " << c.act << " event " << c.event;
        FreeBGMTask();
    }
}

TEST_F(Events, TheListedEventCheck) {
    EXPECT_EQ(EV_CheckListedEvent(), 1);
    EV_SetCurrentEvent(128);
    EXPECT_EQ(EV_CheckListedEvent(), 0);
    EV_SetCurrentEvent(2);
    EXPECT_EQ(EV_CheckListedEvent(), 1);
}

} // namespace
