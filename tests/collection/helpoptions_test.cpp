/*
 * Drives the help options screen through the task pool to check its cursor limits, and asks the
 * menu-screen table which creator ids it owns; the fixture creates and releases the screen through
 * table entry 18, once heap, task pool and pads are ready.
 */
#include "Advertise/menuscreen.h"
#include "collection/helpoptions.h"
#include "gameheap.h"
#include "modedispatch.h"
#include "pad.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

struct HelpOptions : ::testing::Test {
    MenuScreenRecord* r = nullptr;
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetPadRecords();
        const int32_t args[3] = {14, 4, 4};
        ASSERT_NE(CollectionMenuScreenEntry(18)->create(args), nullptr);
        r = GetHelpOptionsRecord();
        ASSERT_NE(r, nullptr);
        r->fadeState = 2; // shown
    }
    void TearDown() override {
        CollectionMenuScreenEntry(18)->release(nullptr);
        PortPads[0].pressed = 0;
    }
    void Frame(uint32_t pressed = 0) {
        PortPads[0].pressed = pressed;
        TaskExecAll();
        PortPads[0].pressed = 0;
    }
};

TEST_F(HelpOptions, CursorStaysWithinTheFourItems) {
    // The first frame only brings logicState to 1; the cursor presses follow after it.
    Frame();
    EXPECT_EQ(r->logicState, 1);
    Frame(0x10);
    EXPECT_EQ(r->cursor, 0) << "up from item 0 keeps 0";
    // Three presses reach item 3 and the fourth must leave the cursor there, with no wrap to 0.
    for (int i = 0; i < 4; ++i)
        Frame(0x20);
    EXPECT_EQ(r->cursor, 3);
}

TEST(MenuScreenTable, OwnsTheAddedCreatorIds) {
    for (int32_t id : {14, 18, 19, 20, 21, 22})
        EXPECT_NE(CollectionMenuScreenEntry(id), nullptr) << id;
    for (int32_t id : {1, 13, 15, 17, 23})
        EXPECT_EQ(CollectionMenuScreenEntry(id), nullptr) << id;
}

} // namespace
