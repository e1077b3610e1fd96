// The menu dialog window: results, sounds, cursor rules, navigation by kind, the animation's length by
// frame step, and the hand-stepped yes/no question.
#include "Advertise/dialog.h"

#include "Advertise/msgwindow.h"
#include "gameheap.h"
#include "mainloop.h"
#include "pad.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetSoundQueue();
        GetFrameEndState() = FrameEndState{};
        SetFrameRateMode(1, 1);
        PlayerPads[0] = PadRecord{};
        task = CreateDialogWindow();
        ASSERT_NE(task, nullptr);
    }
    void TearDown() override {
        CloseYesNoDialog();
        FreeDialogWindow();
        GetFrameEndState() = FrameEndState{};
        MSGC_ResetCloseQueue();
        MSGC_Display(nullptr);
    }
    // One frame with these buttons newly pressed.
    void Step(uint32_t pressed = 0) {
        PlayerPads[0].pressed = pressed;
        DialogExec(task);
        PlayerPads[0].pressed = 0;
    }
    // Frames until the state changes from `state`.
    int FramesIn(int32_t state) {
        int frames = 0;
        while (GetDialogRecord()->state == state && frames < 100) {
            Step();
            ++frames;
        }
        return frames;
    }
    void OpenActive(int n, int cursor = 0, const uint8_t* disabled = nullptr) {
        ShowDialog(&MenuDialogTable[n], cursor, disabled);
    }
    static bool Played(int32_t id) {
        for (int32_t i = 0; i < 20; ++i)
            if (GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0) return true;
        return false;
    }
    uint32_t Finish() {
        for (int i = 0; i < 100 && GetDialogResult() == 0xFF; ++i)
            Step();
        return GetDialogResult();
    }
    Task* task = nullptr;
};

TEST_F(DialogTest, CancelGivesTheCancelValue) {
    OpenActive(2, 3);
    Step(0x2);
    EXPECT_TRUE(Played(3));
    EXPECT_EQ(Finish(), 6u) << "dialog 2 has 6 items; cancelling answers 6";
}

TEST_F(DialogTest, ConfirmingTheCancelItemPlaysTheCancelSound) {
    OpenActive(9, 1); // two items, cancel value 1
    Step(0x4);
    EXPECT_TRUE(Played(3));
    EXPECT_FALSE(Played(2));
    EXPECT_EQ(Finish(), 1u);
    ResetSoundQueue();
    OpenActive(9, 0);
    Step(0x8);
    EXPECT_TRUE(Played(2));
    EXPECT_EQ(Finish(), 0u);
}

TEST_F(DialogTest, TheCursorSkipsDisabledItemsAndStaysInRange) {
    static const uint8_t kThird[] = {3, 0xFF};
    OpenActive(3, 3, kThird); // 4 items
    EXPECT_EQ(GetDialogRecord()->cursor, 0);
    static const uint8_t kFirstTwo[] = {0, 1, 0xFF};
    OpenActive(3, 0, kFirstTwo);
    EXPECT_EQ(GetDialogRecord()->cursor, 2);
    OpenActive(14, 5); // 5 items: 5 would read past the item table
    EXPECT_EQ(GetDialogRecord()->cursor, 4);
    // Down jumps over a disabled item; the free kind reaches it, but it cannot be confirmed.
    static const uint8_t kSecond[] = {1, 0xFF};
    OpenActive(3, 0, kSecond);
    Step(0x20);
    EXPECT_EQ(GetDialogRecord()->cursor, 2);
    OpenActive(14, 0, kSecond);
    Step(0x80);
    EXPECT_EQ(GetDialogRecord()->cursor, 1);
    Step(0x4);
    EXPECT_EQ(GetDialogRecord()->state, kDialogActive);
}

TEST_F(DialogTest, NavigationByKind) {
    struct Case {
        int dialog, cursor;
        uint32_t pressed;
        int expected;
    };
    const Case kCases[] = {
        {9, 0, 0x80, 1},  {9, 1, 0x80, 1},  {9, 1, 0x40, 0},  {9, 0, 0x20, 0},  // kind 5: left/right
        {3, 0, 0x20, 1},  {3, 3, 0x20, 3},  {3, 2, 0x10, 1},  {3, 1, 0x80, 1},  // kind 4: up/down
        {14, 0, 0x80, 1}, {14, 0, 0x20, 3}, {14, 3, 0x80, 4}, {14, 2, 0x20, 4}, // kind 2: nearest
        {19, 0, 0x80, 1}, {19, 1, 0x40, 0}, {19, 2, 0x10, 0}, {19, 0, 0x20, 2}, // kind 3
    };
    for (const Case& c : kCases) {
        OpenActive(c.dialog, c.cursor);
        Step(c.pressed);
        EXPECT_EQ(GetDialogRecord()->cursor, c.expected) << c.dialog << " " << c.cursor << " " << c.pressed;
    }
}

TEST_F(DialogTest, OpeningTakes16FramesAtSteps1And2And8At4) {
    struct Case {
        int32_t step;
        int frames;
    };
    for (const Case& c : {Case{1, 16}, Case{2, 16}, Case{4, 8}}) {
        FreeDialogWindow();
        GetFrameEndState().frameRateValue = c.step;
        task = CreateDialogWindow();
        ResetSoundQueue();
        OpenDialogDefault(&MenuDialogTable[0], 0);
        EXPECT_TRUE(Played(21));
        EXPECT_EQ(FramesIn(kDialogOpening), c.frames) << c.step;
        EXPECT_EQ(GetDialogRecord()->state, kDialogActive);
    }
}

TEST_F(DialogTest, CloseDialogOnlyActsOnceActive) {
    OpenDialogDefault(&MenuDialogTable[9], 1);
    EXPECT_EQ(CloseDialog(), 0);
    FramesIn(kDialogOpening);
    EXPECT_EQ(CloseDialog(), 1);
    EXPECT_EQ(FramesIn(kDialogConfirmWait), 1);
    EXPECT_EQ(FramesIn(kDialogClosing), 16);
    EXPECT_EQ(GetDialogResult(), 1u);
}

TEST_F(DialogTest, IdleFramesStopAt32767) {
    OpenActive(9);
    SetDialogIdleFrames(32765);
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_EQ(GetDialogIdleFrames(), 32767);
    Step(0x80);
    EXPECT_EQ(GetDialogIdleFrames(), 0);
}

TEST_F(DialogTest, YesNoQuestionRunsByHandAndAnswers) {
    FreeDialogWindow();
    OpenYesNoDialog(64, 188, 512, 84, 0xD0000020u, "Quit?");
    EXPECT_EQ(GetMainLoopBlock().overlayFlag, 1);
    int32_t answer = -1;
    for (int frame = 0; frame < 100; ++frame) {
        MSGC_Display(nullptr);
        answer = RunYesNoDialog();
        if (answer >= 0) break;
        // Right once the dialog has opened, then confirm: "no". The question reads port 0 (its callers
        // have taken control from the player, so the player pads read neutral).
        PortPadPointers[0]->pressed = frame == 20 ? 0x80 : frame == 22 ? 0x4 : 0;
        PlayerPads[0].pressed = 0;
    }
    PortPadPointers[0]->pressed = 0;
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(MSGC_QueuedCount(), 1) << "the question is shown every frame";
    CloseYesNoDialog();
    EXPECT_EQ(GetMainLoopBlock().overlayFlag, 0);
    EXPECT_EQ(GetDialogRecord(), nullptr) << "the dialog made for the question is gone";
}

// A heap set up again under an open question takes its text with it: the next question opens and closes
// without touching the old one's memory.
TEST_F(DialogTest, AQuestionLeftOpenWhenTheHeapIsSetUpAgainIsDropped) {
    FreeDialogWindow();
    OpenYesNoDialog(64, 188, 512, 84, 0xD0000020u, "Quit?");
    GameHeapInit();
    TaskPoolInit();
    EXPECT_EQ(GetMainLoopBlock().overlayFlag, 0);
    OpenYesNoDialog(64, 188, 512, 84, 0xD0000020u, "Again?");
    EXPECT_EQ(RunYesNoDialog(), -1);
    CloseYesNoDialog();
    EXPECT_EQ(GetDialogRecord(), nullptr);
}

} // namespace
