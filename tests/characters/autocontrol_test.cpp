/*
 * Runs one player task through ProcessEventMoveCommand and checks its two kinds of command:
 * movement modes, which hold the pad off while they stay set, and turns, which are used up by one
 * call. The fixture builds a fresh player for each test, and the tests write the command straight
 * into its extension.
 */
#include "characters/autocontrol.h"

#include "collision/camera.h"
#include "gameheap.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

class AutoControl : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        task = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        task->work->value = 2u << 8; // player 0, Kipo
        PlayerInit(0, task);
        ASSERT_NE(PlayerWorks[0], nullptr);
        work = task->work;
        ext = work->extension;
    }
    Task* task = nullptr;
    TaskWork* work = nullptr;
    CharExtWork* ext = nullptr;
};

TEST_F(AutoControl, MovementCommandsSwitchThePadOffUntilTheCommandEnds) {
    for (uint8_t mode : {kAutoStop, kAutoGoToPoint, kAutoMoveAlong, kAutoPushAlong}) {
        ext->autoMode = mode;
        // Cleared on each pass, so a flag left by the previous mode cannot satisfy the check.
        work->flags = 0;
        EXPECT_EQ(ProcessEventMoveCommand(work), 1);
        EXPECT_TRUE(work->flags & kTaskWorkControlOff);
    }
    // The flag is still set from the loop, so this call has to clear it.
    ext->autoMode = kAutoNone;
    EXPECT_EQ(ProcessEventMoveCommand(work), 0);
    EXPECT_FALSE(work->flags & kTaskWorkControlOff);
    // A mode outside the handled ones also returns 0 and gives the pad back.
    ext->autoMode = 9;
    work->flags |= kTaskWorkControlOff;
    EXPECT_EQ(ProcessEventMoveCommand(work), 0);
    EXPECT_FALSE(work->flags & kTaskWorkControlOff);
}

TEST_F(AutoControl, TurnCommandsActOnce) {
    struct Case {
        uint8_t mode;
        int32_t param, before, after;
    };
    // Turn-by subtracts: 0x2000 - 0x100 = 0x1F00, and a zero turn still counts as handled. Turn-to
    // ignores the old heading: 0x4000 - 0x1000 = 0x3000.
    const Case cases[] = {
        {kAutoTurnBy, 0x100, 0x2000, 0x1F00},
        {kAutoTurnBy, 0, 0x2000, 0x2000},
        {kAutoTurnTo, 0x1000, 0x7000, 0x3000},
    };
    for (const Case& c : cases) {
        work->angle.y = c.before;
        ext->autoMode = c.mode;
        ext->autoParam.i[1] = c.param;
        EXPECT_EQ(ProcessEventMoveCommand(work), 1);
        EXPECT_EQ(work->angle.y, c.after);
        EXPECT_EQ(PlayerMotionWorks[0]->words[kMotionWordWantedHeading].i, c.after);
        EXPECT_EQ(ext->autoMode, kAutoNone);
        // A repeated turn-by would show here as 0x1E00.
        EXPECT_EQ(ProcessEventMoveCommand(work), 0);
        EXPECT_EQ(work->angle.y, c.after);
    }
    // Zero-initialised, so its extension pointer is null.
    TaskWork bare{};
    EXPECT_EQ(ProcessEventMoveCommand(&bare), 0);
    EXPECT_EQ(ProcessEventMoveCommand(nullptr), 0);
}

} // namespace
