// Hints: the condition scripts, the table choice by level and language, and the message system's
// hand-over between messages and its owner byte.
#include "Advertise/hints.h"

#include "Advertise/msgwindow.h"
#include "coopthread.h"
#include "gameheap.h"
#include "gamestate.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "task.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs hint scripts directly against small page groups, looks up the real tables by level and
// language, and plays messages frame by frame. ShowMessagePages starts a message, and Frame then
// drives the cooperative threads and tasks that carry it until IsMessageRunning turns false. The
// tests watch it through the count of pending window closes, the owner's busy byte and
// PauseAllowed. These are shared state, so the fixture clears threads, display and close queue
// around each test.
constexpr StageHintPage kFirst[] = {{"one", 10}, {nullptr, 0}, {"two", 20}, {nullptr, 0}};

class HintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        CoopThreadInit();
        GetGameState() = GameStateWords{};
        GetScreenSettings().language = 1;
        PlayerPads[0] = PadRecord{};
        SetStageHintFallback(nullptr);
        SetFieldHintTable(nullptr);
        MSGC_Display(nullptr);
        MSGC_ResetCloseQueue();
    }
    void TearDown() override {
        CoopThreadDeleteAll();
        SetStageHintFallback(nullptr);
        MSGC_Display(nullptr);
        MSGC_ResetCloseQueue();
        // The script test sets event flag 0, which must not carry over into the next test.
        ClearEventFlag(0);
    }
    // One logic step: the threads, then the tasks, as the stage play runs them.
    static void Frame() {
        MSGC_Display(nullptr);
        CoopThreadSwitch();
        TaskExecAll();
    }
};

TEST_F(HintTest, ScriptsPickTheFirstAlternativeThatHolds) {
    HintRecord out;
    GetGameState().character = 0;
    // The current character is 0 and the condition asks for another one. With no kHintNext to fall
    // back on, the script yields no hint.
    const int16_t kOtherCharacter[] = {kHintCharacter, 0x0002, kHintVoice, 181, kHintEnd};
    EXPECT_EQ(RunHintScript(&out, kOtherCharacter, kFirst, 0), 0) << "no -2 after the failed condition";

    // With flag 0 set the first alternative holds and gives voice 186. Otherwise the script goes
    // on after kHintNext, which also moves to the next page group, and gives voice 188.
    const int16_t kByFlag[] = {kHintFlags, kHintItemSet | 0, kHintVoice, 186,
                               kHintNext,  kHintVoice,       188,        kHintEnd};
    struct Case {
        bool flagSet;
        int32_t voice;
        const StageHintPage* group;
    };
    // A null page ends a group, so the second group of kFirst starts at index 2.
    for (const Case& c : {Case{true, 186, &kFirst[0]}, Case{false, 188, &kFirst[2]}}) {
        if (c.flagSet)
            SetEventFlag(0);
        else
            ClearEventFlag(0);
        // Cleared so that values left by the previous case cannot satisfy the checks.
        out = HintRecord{};
        ASSERT_EQ(RunHintScript(&out, kByFlag, kFirst, 0), 1);
        EXPECT_EQ(out.voice, c.voice);
        EXPECT_EQ(out.texts, c.group);
    }

    // 5 is not a word the script knows, so the run fails.
    const int16_t kBadWord[] = {5, kHintEnd};
    EXPECT_EQ(RunHintScript(&out, kBadWord, kFirst, 0), 0);
    const int16_t kFlagAction[] = {kHintFlagAction, kHintItemSet | 3, kHintEnd};
    ASSERT_EQ(RunHintScript(&out, kFlagAction, nullptr, 0), 1);
    // The action word is stored whole, with its kHintItemSet bit and the flag number 3 together.
    EXPECT_EQ(out.flagAction, kHintItemSet | 3);
    EXPECT_EQ(out.texts, nullptr);
}

TEST_F(HintTest, TablesByLevelAndLanguage) {
    HintRecord out;
    GetGameState().level = 20;
    EXPECT_EQ(FindStageHint(0, &out), 0) << "no table and no fall-back";
    GetGameState().level = 1;
    GetScreenSettings().language = 5;
    ASSERT_EQ(FindStageHint(0, &out), 1);
    GetScreenSettings().language = 1;
    HintRecord english;
    ASSERT_EQ(FindStageHint(0, &english), 1);
    // Comparing the pointers shows that both languages use the very same pages, not equal copies.
    EXPECT_EQ(out.texts, english.texts) << "Italian shows the English pages";
    EXPECT_EQ(FindStageHint(99, &out), 0);
    EXPECT_EQ(GetStageHintTable(40, 2), GetStageHintTable(42, 2)) << "the gardens share one set";
}

TEST_F(HintTest, ASecondMessageEndsTheFirstBeforeItsWindowOpens) {
    static const char* const kA[] = {"A1", "A2", nullptr};
    static const char* const kB[] = {"B1", nullptr};
    ShowMessagePages(kA);
    for (int i = 0; i < 40; ++i)
        Frame();
    ASSERT_TRUE(IsMessageRunning());
    ShowMessagePages(kB);
    Frame();
    // The first closes at once (cancelled fades take no frames); the second claims the system after.
    int frames = 0;
    // The limit of 10 frames turns a first message that does not close into a failed check instead
    // of an endless loop.
    while (MSGC_PendingCloses() == 0 && frames < 10) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(MSGC_PendingCloses(), 1) << "the first message's window closed";
    // Takes the first window's close off the count, so the 1 expected at the end can only come
    // from the second message.
    MSGC_ReleaseTextures();
    for (int i = 0; i < 400 && IsMessageRunning(); ++i)
        Frame();
    EXPECT_FALSE(IsMessageRunning());
    EXPECT_EQ(MSGC_PendingCloses(), 1) << "the second message opened and closed its own window";
}

TEST_F(HintTest, AnOwnerThatGoesAwayIsNotWrittenAfter) {
    static const char* const kPages[] = {"P", nullptr};
    // The byte lives on the heap so that it can really be freed while the message is still
    // running.
    auto busy = std::make_unique<uint8_t>(0);
    SetMessageBusyFlag(busy.get());
    ShowMessagePages(kPages);
    // The byte is set by ShowMessagePages itself, before any frame has run.
    EXPECT_EQ(*busy, 1);
    for (int i = 0; i < 30; ++i)
        Frame();
    ASSERT_TRUE(IsMessageRunning());
    // The owner must be deregistered before its byte is freed, because the message writes to a
    // registered byte when it ends.
    ClearMessageBusyFlag(busy.get());
    busy.reset();
    for (int i = 0; i < 400 && IsMessageRunning(); ++i)
        Frame();
    EXPECT_FALSE(IsMessageRunning());

    auto kept = std::make_unique<uint8_t>(0);
    SetMessageBusyFlag(kept.get());
    ShowMessagePages(kPages);
    // At least five frames run whatever IsMessageRunning says, so the loop cannot stop before the
    // message has got going.
    for (int i = 0; i < 400 && (i < 5 || IsMessageRunning()); ++i)
        Frame();
    EXPECT_EQ(*kept, 0) << "a registered owner is told when its message ends";
}

TEST_F(HintTest, PauseIsLockedWhileAMessageRuns) {
    static const char* const kPages[] = {"P", nullptr};
    ShowMessagePages(kPages);
    // Gives the message a few frames to start, since its lock on the pause is checked while it
    // runs.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(PauseAllowed, 0);
    for (int i = 0; i < 400 && IsMessageRunning(); ++i)
        Frame();
    EXPECT_NE(PauseAllowed, 0);
}

} // namespace
