// The character unlock notice: once per character, after 20 frames without a message, shown as a
// message of its own, and gone (with the progress stored) once that message has closed.
#include "objects/characternotice.h"

#include "Advertise/hints.h"
#include "Advertise/msgwindow.h"
#include "coopthread.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "orv/AppMain.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A cutscene that plays for 40 frames, in an event slot nothing else uses.
constexpr int32_t kCharacternoticeCutscene = 502;
// Well below the 200 frames the test allows for the cutscene to end.
constexpr int32_t kCutsceneFrames = 40;
// Called with a phase; anything but the play phase returns at once. The play phase then waits out
// its frames, which pass as Frame switches to the cooperative threads.
void CutsceneMain(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_SetPlayThread();
    EV_Wait(kCutsceneFrames);
}
constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
const EventHeader kCutsceneHeader = {CutsceneMain, kNoLists};

// CharacterNotice drives messages, cooperative threads and tasks by hand through Frame, without
// the rest of the game. Messages and the close queue are cleared at both ends of a test, since one
// left open would count as a busy frame for the next notice.
class CharacterNotice : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        CoopThreadInit();
        ResetSoundQueue();
        GetGameState() = GameStateWords{};
        GetScreenSettings().language = 1;
        SetStageHintFallback(nullptr); // no message left running by an earlier test
        MSGC_Display(nullptr);
        MSGC_ResetCloseQueue();
    }
    void TearDown() override {
        CoopThreadDeleteAll();
        MSGC_Display(nullptr);
        MSGC_ResetCloseQueue();
    }
    // Runs n frames in a fixed order: the message display, then the threads, then the tasks. The
    // frame counts in the tests depend on this order.
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            MSGC_Display(nullptr);
            CoopThreadSwitch();
            TaskExecAll();
        }
    }
};

TEST_F(CharacterNotice, OncePerCharacterAndOnlyForThePlayableOnes) {
    EXPECT_EQ(ShowCharacterUnlockedOnce(1), 0) << "no notice of its own";
    EXPECT_EQ(ShowCharacterUnlockedOnce(4), 0);
    // Character 2 gets its notice once; the flag it sets makes the second request return 0, even
    // while the first notice is still pending.
    EXPECT_EQ(ShowCharacterUnlockedOnce(2), 1);
    EXPECT_EQ(IsCharacterNoticeShowing(), 1);
    EXPECT_EQ(GetCharacterNoticeFlag(2), 1);
    EXPECT_EQ(ShowCharacterUnlockedOnce(2), 0) << "its flag stays set";
}

TEST_F(CharacterNotice, ItWaitsForTwentyQuietFramesAndGoesWithItsMessage) {
    // Static, so the page list stays valid for as long as the message may read it; the null
    // pointer ends the list.
    static const char* const kOther[] = {"busy", nullptr};
    ShowMessagePages(kOther);
    Frame(3);
    ASSERT_TRUE(IsMessageRunning());
    ASSERT_EQ(ShowCharacterUnlockedOnce(7), 1);
    int frames = 0;
    // The limit of 400 turns a message that never closes into a failure instead of an endless
    // loop.
    while (IsMessageRunning() && frames < 400) {
        Frame();
        ++frames;
    }
    ASSERT_FALSE(IsMessageRunning()) << "the other message ended";
    // The frame the other message ended in was the first quiet one.
    Frame(18);
    EXPECT_FALSE(IsMessageRunning()) << "19 quiet frames: not yet";
    // One quiet frame before, 18 and now 2 make 21, so the notice may open on the twentieth or the
    // one after.
    Frame(2);
    EXPECT_TRUE(IsMessageRunning()) << "the notice shows";
    frames = 0;
    while (IsCharacterNoticeShowing() != 0 && frames < 600) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(IsCharacterNoticeShowing(), 0) << "gone with its message";
}

TEST_F(CharacterNotice, ItWaitsForTheCutsceneToEndAndTwentyQuietFramesAfter) {
    // The slot has to be filled before EV_Load looks the event up, and it is emptied again at the
    // end of the test.
    EventTable[kCharacternoticeCutscene] = &kCutsceneHeader;
    EV_ResetSeen();
    EV_Load(kCharacternoticeCutscene);
    EV_Start();
    Frame();
    ASSERT_EQ(EV_IsPlaying(), 1);
    ASSERT_EQ(ShowCharacterUnlockedOnce(3), 1);
    int frames = 0;
    while (EV_IsPlaying() != 0 && frames < 200) {
        Frame();
        // Checked after the frame has run, so the frame in which the cutscene ends is covered as
        // well.
        EXPECT_FALSE(IsMessageRunning()) << "no notice while the cutscene plays, frame " << frames;
        ++frames;
    }
    ASSERT_EQ(EV_IsPlaying(), 0);
    Frame(18);
    EXPECT_FALSE(IsMessageRunning()) << "not yet 20 quiet frames after it";
    Frame(3);
    EXPECT_TRUE(IsMessageRunning()) << "the notice shows";
    // Runs on until both the event and the notice are over, or 600 frames have gone by.
    for (int i = 0; i < 600 && (EV_IsActive() != 0 || IsCharacterNoticeShowing() != 0); ++i)
        Frame();
    EXPECT_EQ(IsCharacterNoticeShowing(), 0);
    EventTable[kCharacternoticeCutscene] = nullptr;
}

TEST_F(CharacterNotice, WithTheHeapFullItKeepsWaitingAndShowsOnceMemoryIsBack) {
    ASSERT_EQ(ShowCharacterUnlockedOnce(0), 1);
    std::vector<void*> blocks;
    // Takes blocks of 1 MiB until one is refused, then halves the size down to 8 bytes, so the
    // gaps left by large blocks are filled by smaller ones.
    for (size_t size = 1u << 20; size >= 8; size /= 2)
        while (void* p = GameMalloc(size))
            blocks.push_back(p);
    // Forty frames is twice the quiet time needed, so only the lack of memory can still hold the
    // notice back.
    Frame(40);
    EXPECT_FALSE(IsMessageRunning()) << "no page list: nothing shown, nothing lost";
    EXPECT_EQ(IsCharacterNoticeShowing(), 1);
    for (void* p : blocks)
        GameFree(p);
    // A single frame must do: the quiet frames already counted are not asked for again.
    Frame();
    EXPECT_TRUE(IsMessageRunning()) << "tried again the next frame";
}

TEST_F(CharacterNotice, AStageStartForgetsANoticeThePoolResetTookAway) {
    ASSERT_EQ(ShowCharacterUnlockedOnce(5), 1);
    TaskPoolInit(); // no destructor runs
    EXPECT_EQ(IsCharacterNoticeShowing(), 1);
    StageStartInit();
    EXPECT_EQ(IsCharacterNoticeShowing(), 0) << "the story would wait for it forever";
}

} // namespace
