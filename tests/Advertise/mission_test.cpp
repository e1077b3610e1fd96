// The mission mode: target counting, the clear sequence, the timer and the mission layout's status table.
#include "Advertise/mission.h"
#include "Advertise/missionlayout.h"

#include "Advertise/frontend.h"
#include "Advertise/l_edit.h"
#include "Advertise/savedata.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/steamstats.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "objects/switches.h"
#include "orv/SteamStats.h"
#include "pad.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds small mission layouts in memory, feeds them to the layout loader and checks how taken
// targets, timers, texts and cards change the mission state. Load fills the status table, ObjectOf
// links a task to an entry by hand, and TakeMissionTarget then counts it without any real object
// being spawned. Results are read back from MissionProgressBytes and GetMissionStateView. Both are
// global, so the fixture resets them around each test. Time passes only through Step or
// TaskExecAll, which makes the step counts in the tests exact.
constexpr int32_t kPlaying = 15;

// One layout entry, split over two files by Layout: object and position go to the placement image,
// the 12 parameter bytes to the parameter image at the same index.
struct Placement {
    uint8_t param[12] = {};
    uint16_t object = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

// With kind 0 the first target clears the mission, with kind 1 the count-th one does. With kind 2
// count is the target's place in the order, starting at 0, and last marks the closing one.
Placement Target(uint8_t mission, uint8_t kind, uint8_t count, uint8_t last = 0) {
    Placement p;
    p.param[0] = mission;
    p.param[1] = 1; // only while the mission runs
    p.param[2] = 1;
    p.param[4] = kind;
    p.param[5] = count;
    p.param[6] = last;
    p.param[8] = 0xFF;
    p.param[9] = 0xFF;
    return p;
}

// Low byte first, so 600 (0x0258) is stored as 58 02. The caller must have sized the vector, as
// nothing is checked here.
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
// Copied bytewise because an offset in a byte vector is not a float object; the result has the
// host's byte order.
void PutF(std::vector<uint8_t>& b, size_t at, float f) {
    std::memcpy(&b[at], &f, 4);
}

// The two file images of a layout; n overrides the count written in the placement file.
struct Images {
    // Each image is a 32-byte header followed by its entries, 32 bytes each in set and 12 bytes
    // each in prm.
    std::vector<uint8_t> set, prm;
};
// The count comes separately from the list so that a test can make the header disagree with the
// entries that really follow.
Images Layout(const std::vector<Placement>& list, int32_t n) {
    Images im;
    im.set.assign(32 + 32 * list.size(), 0);
    im.prm.assign(32 + 12 * list.size(), 0);
    // Only the low 16 bits are written, so -3 ends up in the header as 0xFFFD.
    Put16(im.set, 0, static_cast<uint16_t>(n));
    for (size_t i = 0; i < list.size(); ++i) {
        // Entry 2 starts at 32 + 64 = 96. The bytes that get no value below stay zero from the
        // assign above.
        const size_t at = 32 + 32 * i;
        Put16(im.set, at, list[i].object);
        PutF(im.set, at + 8, list[i].x);
        PutF(im.set, at + 12, list[i].y);
        PutF(im.set, at + 16, list[i].z);
        std::memcpy(&im.prm[32 + 12 * i], list[i].param, 12);
    }
    return im;
}
// The images are destroyed on return, so tests that read entry parameters afterwards depend on the
// loader keeping its own data.
void Load(const std::vector<Placement>& list) {
    const Images im = Layout(list, static_cast<int32_t>(list.size()));
    LoadMissionFileImages(im.set.data(), im.set.size(), im.prm.data(), im.prm.size());
}

// A task standing for the object of entry i, as the layout's spawn would link it.
Task* ObjectOf(int32_t i) {
    // Each call makes a new task. A second call for the same entry points the status at the newer
    // task, which lets a test take the same target again.
    Task* t = CreateTask(kTaskFlagTaskWork, 3, EmptyFunction);
    SetStatus* s = GetMissionSetStatus(i);
    // The link runs both ways: mission code handed a task finds its entry through setStatus, and a
    // reset that walks the entries finds the task through the status.
    t->setStatus = s;
    s->task = t;
    // The flags are OR-ed so that the bits set by the loader survive; the cast undoes the
    // promotion to int.
    s->flags = static_cast<int16_t>(s->flags | kSetStatusSpawned);
    return t;
}

// Puts heap, tasks, save data, switches and mission state into a known condition, as all of them
// are global and outlive a single test.
class Mission : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is emptied and named in the environment before the restart below, since the
        // achievement test needs achievement 14 to be unset at first.
        fs::path data = fs::path(TestBuildDir()) / "testhome" / "advertise-mission";
        fs::remove_all(data);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        SteamShutdown();
        SteamStartup();
        GameHeapInit();
        TaskPoolInit();
        // Saving must not be blocked, because one test expects a clear to show up in the save
        // data.
        GetSaveLayerState().saveBlocked = 0;
        InitSaveData();
        std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
        ModeWord = kTopModeMission;
        GetGameState() = GameStateWords{};
        GetGameState().stageMode = kPlaying;
        ResetSwitchStates();
        ReleaseMissionLayout();
        // This counts the cleared bits in MissionProgressBytes, so it has to follow the memset
        // above; the count then starts at 0. Tests that preset progress bytes call it again for
        // the same reason.
        InitMissionProgress();
        MissionResetTarget();
    }
    void TearDown() override {
        ReleaseMissionLayout();
        MissionResetTarget();
        TaskKillAll();
        ModeWord = 0;
        // The pad record is global, and a press left in it would act on the text window or card
        // viewer of the next test.
        PortPads[0] = PadRecord{};
        std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
        SteamShutdown();
    }
    // One logic step as the mission machine runs it.
    static void Step(int32_t n = 1) {
        for (int32_t i = 0; i < n; ++i) {
            MissionLogicStep();
            TaskExecAll();
        }
    }
    // Steps until the clear sequence has ended, closing the clear text once it holds.
    static int32_t RunClear() {
        // The limit of 1000 steps turns a clear that never ends into a failure (-1) instead of a
        // hang. The button goes down only in the hold state, because the text waits there for a
        // press.
        for (int32_t i = 0; i < 1000 && IsMissionClearFlagSet(); ++i) {
            PortPads[0].pressed = GetMissionTextState() == MissionTextHold ? 0x04 : 0;
            Step();
        }
        PortPads[0].pressed = 0;
        return IsMissionClearFlagSet() ? -1 : 0;
    }
    // A failed query also counts as not unlocked. For 14 the name asked for is
    // NEW_ACHIEVEMENT_1_14.
    static bool Unlocked(int32_t n) {
        bool achieved = false;
        uint32_t when = 0;
        const std::string name = "NEW_ACHIEVEMENT_1_" + std::to_string(n);
        return host::SteamUserStats()->GetAchievementAndUnlockTime(name.c_str(), &achieved, &when) &&
               achieved;
    }
};

} // namespace

TEST_F(Mission, TheThirdBalloonClearsAndStepTwentyStoresTheClear) {
    // The card bit is set beforehand to show that storing the clear swaps running for cleared and
    // leaves the other bit alone.
    MissionProgressBytes[0] = kMissionRunning | kMissionCardFound;
    Load({Target(0, 1, 3), Target(0, 1, 3), Target(0, 1, 3)});
    TakeMissionTarget(ObjectOf(0));
    TakeMissionTarget(ObjectOf(1));
    EXPECT_EQ(GetMissionStateView().takenCount, 2);
    EXPECT_EQ(GetMissionStateView().counterValue, 2);
    EXPECT_FALSE(IsMissionClearFlagSet());
    TakeMissionTarget(ObjectOf(2));
    EXPECT_TRUE(IsMissionClearFlagSet());
    // This call is step 0 and the loop adds steps 1 to 19, so after 20 calls the progress byte
    // must still be the old one. The next call is the one that stores the clear.
    TaskExecAll(); // the clear task's first step (counter 0)
    for (int32_t i = 1; i < 20; ++i)
        TaskExecAll();
    EXPECT_EQ(MissionProgressBytes[0], kMissionRunning | kMissionCardFound);
    TaskExecAll(); // step 20
    EXPECT_EQ(MissionProgressBytes[0], kMissionCleared | kMissionCardFound);
    EXPECT_EQ(GetSaveData().missions[0], kMissionCleared | kMissionCardFound) << "the file was written";
    // The end of the sequence also drops the current mission and its taken count, so the next
    // mission starts from nothing.
    ASSERT_EQ(RunClear(), 0);
    const MissionStateView v = GetMissionStateView();
    EXPECT_EQ(v.clearedCount, 1);
    EXPECT_EQ(v.currentMission, kNoMission);
    EXPECT_EQ(v.takenCount, 0);
}

TEST_F(Mission, TheStartOfTheGameClearsEveryMissionResult) {
    MissionProgressBytes[0] = kMissionCleared | kMissionCardFound;
    // Byte 59 is the last one, so together with byte 0 both ends of the array are covered.
    MissionProgressBytes[59] = kMissionRunning;
    InitMissionProgress();
    BeginTimedMission(3, 33);
    // Only the cleared bit counts: mission 59 is merely running, so the total is 1.
    ASSERT_EQ(GetMissionStateView().clearedCount, 1);
    ClearMissionResults();
    for (uint8_t progress : MissionProgressBytes)
        EXPECT_EQ(progress, 0);
    const MissionStateView v = GetMissionStateView();
    EXPECT_EQ(v.clearedCount, 0);
    EXPECT_EQ(v.currentMission, kNoMission);
}

TEST_F(Mission, ClearingAClearedMissionRaisesNoCount) {
    // Cleared and running at once is a mission being played again. InitMissionProgress already
    // counts it as 1, and the new clear must leave it at 1.
    MissionProgressBytes[0] = kMissionCleared | kMissionCardFound | kMissionRunning;
    InitMissionProgress();
    Load({Target(0, 0, 0)});
    TakeMissionTarget(ObjectOf(0));
    ASSERT_EQ(RunClear(), 0);
    EXPECT_EQ(GetMissionStateView().clearedCount, 1);
}

TEST_F(Mission, TheSixtiethFirstClearSetsTheAchievementWhateverWasLoaded) {
    // Missions 1 to 59 are cleared in advance, so mission 0 brings the count from 59 to 60.
    for (int32_t i = 1; i < kMissionCount; ++i)
        MissionProgressBytes[i] = kMissionCleared;
    MissionProgressBytes[0] = kMissionRunning;
    InitMissionProgress();
    EXPECT_EQ(GetMissionStateView().clearedCount, 59);
    Load({Target(0, 0, 0)});
    TakeMissionTarget(ObjectOf(0));
    // Taking the target only starts the clear. The achievement must come from the sequence that
    // RunClear steps through.
    EXPECT_FALSE(Unlocked(14));
    ASSERT_EQ(RunClear(), 0);
    EXPECT_EQ(GetMissionStateView().clearedCount, 60);
    EXPECT_TRUE(Unlocked(14));
}

TEST_F(Mission, ATargetOfAnotherMissionDiscardsTheCountAndTheTimer) {
    MissionProgressBytes[0] = kMissionRunning;
    MissionProgressBytes[1] = kMissionRunning;
    // Two targets belong to mission 0 and one to mission 1; count 5 keeps either mission from
    // being cleared here.
    Load({Target(0, 1, 5), Target(0, 1, 5), Target(1, 1, 5)});
    TakeMissionTarget(ObjectOf(0));
    Task* live = ObjectOf(1);
    // With all flags gone the entry could not spawn again, so the can-spawn bit found later must
    // come from the reset of mission 0.
    GetMissionSetStatus(0)->flags = 0; // deleted for the act
    // Mission 0 gets a timer tied to switch 33, with 10 seconds on it, so that the change of
    // mission has a running timer to stop and a switch to turn off.
    BeginTimedMission(0, 33);
    SetSwitchState(33, 1);
    SetMissionTimer(0, 10, 0);
    StartMissionTimer();
    TakeMissionTarget(ObjectOf(2));
    const MissionStateView v = GetMissionStateView();
    EXPECT_EQ(v.currentMission, 1);
    // The count is 1 and not 2: mission 0's target is forgotten and the new one is the first of
    // mission 1.
    EXPECT_EQ(v.takenCount, 1);
    EXPECT_EQ(v.timerState, MissionTimerIdle);
    EXPECT_EQ(GetSwitchState(33), 0);
    EXPECT_EQ(GetMissionSetStatus(0)->flags & kSetStatusCanSpawn, kSetStatusCanSpawn);
    // FreeTask as the exec function means the task goes when it is next run, so the pointer can
    // still be read here.
    EXPECT_EQ(live->exec, FreeTask) << "the first mission's live objects go";
}

TEST_F(Mission, AnOrderedTargetOutOfOrderOnlyResetsTheOrder) {
    MissionProgressBytes[2] = kMissionRunning;
    // The places are 0, 1 and 2, and the last byte is set on place 2 only.
    Load({Target(2, 2, 0), Target(2, 2, 1), Target(2, 2, 2, 1)});
    TakeMissionTarget(ObjectOf(0));
    EXPECT_EQ(GetMissionStateView().orderCounter, 1);
    // After place 0 the counter expects 1, so place 2 puts it back to 0. The mission stays
    // current, yet the player must start again from place 0.
    TakeMissionTarget(ObjectOf(2)); // the last one, too early
    EXPECT_EQ(GetMissionStateView().orderCounter, 0);
    EXPECT_EQ(GetMissionStateView().currentMission, 2);
    EXPECT_FALSE(IsMissionClearFlagSet());
    TakeMissionTarget(ObjectOf(0));
    TakeMissionTarget(ObjectOf(1));
    TakeMissionTarget(ObjectOf(2));
    EXPECT_TRUE(IsMissionClearFlagSet());
}

TEST_F(Mission, TheTimerCountsDownExpiresAndPausesDuringAClear) {
    // Two frames: the first step only moves the state to counting, the next two bring 2 down to 0,
    // and the fourth step expires it.
    SetMissionTimer(0, 0, 2);
    StartMissionTimer();
    Step();
    EXPECT_EQ(GetMissionTimerState(), MissionTimerCounting);
    Step(2);
    EXPECT_EQ(GetMissionStateView().timerFrames, 0);
    Step();
    EXPECT_EQ(GetMissionTimerState(), MissionTimerExpired);
    // The expired state lasts 60 steps: after 59 more it still holds, and one more makes the timer
    // idle.
    Step(59);
    EXPECT_EQ(GetMissionTimerState(), MissionTimerExpired);
    Step();
    EXPECT_EQ(GetMissionTimerState(), MissionTimerIdle);

    MissionProgressBytes[0] = kMissionRunning;
    Load({Target(0, 0, 0)});
    BeginTimedMission(0, 33);
    SetMissionTimer(1, 0, 0);
    StartMissionTimer();
    Step(2);
    TakeMissionTarget(ObjectOf(0));
    // The pause takes effect within TakeMissionTarget, before another step is run.
    EXPECT_EQ(GetMissionTimerState(), MissionTimerPaused);
    const int8_t seconds = GetMissionStateView().timerSeconds;
    Step(40);
    EXPECT_EQ(GetMissionStateView().timerSeconds, seconds);
    ASSERT_EQ(RunClear(), 0);
    EXPECT_EQ(GetMissionTimerState(), MissionTimerIdle);
}

TEST_F(Mission, TheTimerColourPulsesTowardsRedAsTimeRunsOut) {
    struct Case {
        int32_t minutes, seconds, frames;
        uint32_t argb;
    };
    // The rows sit on both sides of the limits at 30 and 15 seconds. At frame 15 the sine is that
    // of 90 degrees, giving the full 0xFF, so 29 seconds still looks white there; at frame 0 it is
    // 0. The first row shows that minutes count too, since 0 seconds alone would be red.
    const Case cases[] = {
        {1, 0, 15, 0xFFFFFFFFu},  {0, 30, 15, 0xFFFFFFFFu}, // white
        {0, 29, 15, 0xFFFFFFFFu}, {0, 15, 0, 0xFFFFFF00u},  // blue |sin(frames x 6 degrees)|
        {0, 14, 15, 0xFFFFFF00u}, {0, 0, 0, 0xFFFF0000u},   // green pulsing, blue 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissionTimerColour(c.minutes, c.seconds, c.frames), c.argb) << c.seconds << "." << c.frames;
}

TEST_F(Mission, TheLayoutCountIsBoundedByBothFilesAndTheTable) {
    std::vector<Placement> many(600, Target(0, 1, 1));
    // Both images really hold 600 entries, so the table's 512 is the only limit left.
    Images im = Layout(many, 600);
    LoadMissionFileImages(im.set.data(), im.set.size(), im.prm.data(), im.prm.size());
    EXPECT_EQ(GetMissionSetCount(), 512);

    // The header holds 0xFFFD. Read as signed it is negative and gives no entries, although two
    // whole ones follow.
    im = Layout({Target(0, 1, 1), Target(0, 1, 1)}, -3);
    LoadMissionFileImages(im.set.data(), im.set.size(), im.prm.data(), im.prm.size());
    EXPECT_EQ(GetMissionSetCount(), 0);

    im = Layout({Target(0, 1, 1), Target(0, 1, 1), Target(0, 1, 1)}, 3);
    // 128 - 5 = 123 bytes leave 91 after the header, which is two whole entries of 32. Below, 68 -
    // 1 = 67 bytes leave 35, two whole entries of 12.
    LoadMissionFileImages(im.set.data(), im.set.size() - 5, im.prm.data(), im.prm.size());
    EXPECT_EQ(GetMissionSetCount(), 2) << "a placement file cut mid-entry";
    LoadMissionFileImages(im.set.data(), im.set.size(), im.prm.data(), im.prm.size() - 1);
    EXPECT_EQ(GetMissionSetCount(), 2) << "a parameter file cut mid-entry";
    // 20 bytes are less than the header, so the size left for entries must not go below zero and
    // wrap.
    LoadMissionFileImages(im.set.data(), 20, im.prm.data(), im.prm.size());
    EXPECT_EQ(GetMissionSetCount(), 0);
    LoadMissionFileImages(nullptr, 0, im.prm.data(), im.prm.size());
    EXPECT_EQ(GetMissionSetCount(), 0);
}

TEST_F(Mission, StatusEntriesAreTheTablesOwnAndResetPerMission) {
    Load({Target(0, 1, 1), Target(1, 1, 1)});
    SetStatus* first = GetMissionSetStatus(0);
    EXPECT_EQ(IsMissionSetEntry(first), 1);
    EXPECT_EQ(IsMissionSetEntry(&GetSetStatusTable().entries[0]), 0);
    // Four bytes into an entry is inside the table but not at the start of an entry, so a range
    // check alone would not do.
    EXPECT_EQ(IsMissionSetEntry(reinterpret_cast<SetStatus*>(reinterpret_cast<uint8_t*>(first) + 4)), 0);
    ASSERT_NE(GetMissionEntryParams(first), nullptr);
    EXPECT_EQ(GetMissionEntryParams(GetMissionSetStatus(1))[0], 1);
    // The exact comparison below shows that the reset replaces the flags: done and triggered are
    // gone, and only can-spawn is left.
    first->flags = static_cast<int16_t>(kSetStatusDone | kMissionStatusTriggered);
    GetMissionSetStatus(1)->flags = 0;
    ResetMissionSet(0, false);
    EXPECT_EQ(first->flags, kSetStatusCanSpawn);
    // Entry 1 names mission 1 in its first parameter byte, so a reset of mission 0 must pass it
    // by.
    EXPECT_EQ(GetMissionSetStatus(1)->flags, 0);
}

TEST_F(Mission, AppearConditionsFollowSwitchReferenceAndDelay) {
    Placement bySwitch = Target(0, 1, 1);
    // Condition 5 waits for a switch. Byte 10 counts from 32, so 2 means switch 34.
    bySwitch.param[1] = 5;
    bySwitch.param[10] = 2; // switch 34
    Placement farSwitch = bySwitch;
    farSwitch.param[10] = 40; // switch 72: outside the table, never on
    Placement byRef = Target(0, 1, 1);
    byRef.param[1] = 3;
    // Condition 3 waits for another entry to be triggered. The top bit of byte 8 picks the mission
    // table and byte 9 gives the index, so 80 30 names entry 48.
    byRef.param[8] = 0x80; // mission entry 0
    byRef.param[9] = 0x00;
    Placement badRef = byRef;
    badRef.param[9] = 0x30; // entry 48 of a 5-entry table
    Placement delayed = Target(0, 1, 1);
    delayed.param[3] = 2;
    Load({bySwitch, farSwitch, byRef, badRef, delayed});
    Task* s = ObjectOf(0);
    EXPECT_FALSE(MissionObjectCanAppear(s));
    SetSwitchState(34, 1);
    EXPECT_TRUE(MissionObjectCanAppear(s));
    // Even after an attempt to turn on switch 72 the condition stays false, because the number
    // lies outside the table.
    SetSwitchState(72, 1);
    EXPECT_FALSE(MissionObjectCanAppear(ObjectOf(1)));
    Task* r = ObjectOf(2);
    EXPECT_FALSE(MissionObjectCanAppear(r));
    GetMissionSetStatus(0)->flags =
        static_cast<int16_t>(GetMissionSetStatus(0)->flags | kMissionStatusTriggered);
    EXPECT_TRUE(MissionObjectCanAppear(r));
    EXPECT_FALSE(MissionObjectCanAppear(ObjectOf(3)));
    Task* d = ObjectOf(4);
    // Here the question itself uses up the delay: two calls are refused and the third passes. An
    // extra call anywhere would shift the result.
    GetMissionSetStatus(4)->id = 2;
    EXPECT_FALSE(MissionObjectCanAppear(d));
    EXPECT_FALSE(MissionObjectCanAppear(d));
    EXPECT_TRUE(MissionObjectCanAppear(d));
    // A task with no layout entry has no condition to fail, so it may appear and stays active.
    Task* outside = CreateTask(kTaskFlagTaskWork, 3, EmptyFunction);
    EXPECT_TRUE(MissionObjectCanAppear(outside));
    EXPECT_TRUE(IsMissionObjectActive(outside));
}

TEST_F(Mission, ObjectsLiveOnlyWhileTheirMissionsRunningBitMatches) {
    Placement before = Target(0, 1, 1);
    // Condition 0 is the reverse of 1: the object lives only while the mission is not running.
    // Setting the running bit therefore swaps the two.
    before.param[1] = 0;
    Load({before, Target(0, 1, 1)});
    Task* sign = ObjectOf(0);
    Task* balloon = ObjectOf(1);
    EXPECT_TRUE(IsMissionObjectActive(sign));
    EXPECT_FALSE(IsMissionObjectActive(balloon));
    MissionProgressBytes[0] |= kMissionRunning;
    EXPECT_FALSE(IsMissionObjectActive(sign));
    EXPECT_TRUE(IsMissionObjectActive(balloon));
}

TEST_F(Mission, TextsHaveEveryLanguageAndItalianReadsEnglish) {
    for (int32_t language = 0; language < 5; ++language) {
        for (int32_t n = 0; n <= kMissionUnknownText; ++n) {
            const char* text = GetMissionText(language, n);
            EXPECT_GT(std::strlen(text), 0u) << language << " " << n;
            // A text must stay under 208 bytes, so with its terminator it fits in 208.
            EXPECT_LT(std::strlen(text), 208u);
        }
    }
    // Language 5 has no texts of its own and is answered with those of language 1.
    EXPECT_STREQ(GetMissionText(5, 3), GetMissionText(1, 3));
    EXPECT_STREQ(GetMissionText(6, 3), "");
    EXPECT_STREQ(GetMissionText(1, 70), "");
}

TEST_F(Mission, TheTextWindowHoldsThenClosesOnAButton) {
    OpenMissionText(0, 3);
    EXPECT_EQ(GetMissionTextState(), MissionTextBuild);
    Step();
    EXPECT_EQ(GetMissionTextState(), MissionTextFadeIn);
    Step(16);
    EXPECT_EQ(GetMissionTextState(), MissionTextHold);
    // The button is down from the start of the hold, yet three steps pass before it counts; the
    // fourth starts the fade-out.
    PortPads[0].pressed = 0x04;
    Step(3);
    EXPECT_EQ(GetMissionTextState(), MissionTextHold) << "the hold time first";
    Step();
    EXPECT_EQ(GetMissionTextState(), MissionTextFadeOut);
    PortPads[0].pressed = 0;
    Step(16);
    EXPECT_EQ(GetMissionTextState(), MissionTextClosed);

    OpenMissionText(0, 3);
    GetGameState().stageMode = 0; // leaving play closes it
    Step();
    EXPECT_EQ(GetMissionTextState(), MissionTextClosed);
}

TEST_F(Mission, TheCardViewerNeverWrapsAndIsSilentAtItsEdges) {
    GetGameState().stageMode = 16; // paused
    // Only the card at cursor 1 is found, so it alone shows its own text and the others show the
    // unknown text.
    MissionProgressBytes[1] = kMissionCardFound;
    ResetSoundQueue(); // unmuted, whatever ran before
    OpenMissionCardViewer();
    EXPECT_EQ(IsMissionCardActive(), 1);
    EXPECT_EQ(UpdateMissionCardViewer(), 1);
    EXPECT_EQ(IsMissionCardOpen(), 1);
    EXPECT_EQ(GetMissionTextNumber(), kMissionUnknownText) << "card 1 was not found";
    struct Press {
        uint32_t button;
        int32_t cursor;
        bool sound;
        int32_t text;
    };
    // The cards form 6 rows of 10, so 0x20 adds 10 and 0x80 adds 1. From 51 another row down would
    // be 61, past the last card, so the cursor stays and no sound is asked for.
    const Press presses[] = {
        {0x10, 0, false, kMissionUnknownText},
        {0x40, 0, false, kMissionUnknownText}, // first row and column
        {0x80, 1, true, 1},
        {0x20, 11, true, kMissionUnknownText},
        {0x20, 21, true, kMissionUnknownText},
        {0x20, 31, true, kMissionUnknownText},
        {0x20, 41, true, kMissionUnknownText},
        {0x20, 51, true, kMissionUnknownText},
        {0x20, 51, false, kMissionUnknownText}, // last row
    };
    for (const Press& p : presses) {
        UpdateSoundQueue(); // earlier requests start
        PortPads[0].pressed = p.button;
        EXPECT_EQ(UpdateMissionCardViewer(), 1);
        EXPECT_EQ(GetMissionCardCursor(), p.cursor) << p.button;
        EXPECT_EQ(IsSEActive(1, nullptr) != 0, p.sound) << p.button << " to " << p.cursor;
        EXPECT_EQ(GetMissionTextNumber(), p.text);
    }
    // Eight presses lead from 51 to 59 and the ninth is refused.
    for (int32_t i = 0; i < 9; ++i) {
        PortPads[0].pressed = 0x80;
        UpdateMissionCardViewer();
    }
    EXPECT_EQ(GetMissionCardCursor(), 59) << "the last column stops it";
    PortPads[0].pressed = 0x02;
    // The closing press still returns 1; the viewer reports 0 only on the next call, so a caller
    // has to keep updating until then.
    EXPECT_EQ(UpdateMissionCardViewer(), 1);
    PortPads[0].pressed = 0;
    EXPECT_EQ(UpdateMissionCardViewer(), 0);
    EXPECT_EQ(IsMissionCardActive(), 0);
    EXPECT_EQ(GetMissionTextState(), MissionTextClosed);
}

TEST_F(Mission, AMissionSwitchIsOnWhileItsSwitchTableEntryIsAndATimerResetTurnsItOff) {
    ResetSwitchStates();
    BeginTimedMission(2, 33);
    SetSwitchState(33, 1); // the timer object's switch
    // Switch 0 is really on in the table, so its 0 below shows that it is no mission switch and
    // not merely off.
    SetSwitchState(0, 1);
    struct Case {
        int32_t n, on;
    };
    for (const Case c : {Case{33, 1}, Case{32, 0}, Case{0, 0}, Case{-1, 0}, Case{48, 0}, Case{127, 0}})
        EXPECT_EQ(IsMissionSwitchOn(c.n), c.on) << c.n;
    // BeginTimedMission tied switch 33 to the timer, which is how the reset knows what to turn
    // off.
    MissionResetTarget();
    EXPECT_EQ(IsMissionSwitchOn(33), 0);
}
