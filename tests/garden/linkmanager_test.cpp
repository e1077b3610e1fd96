/*
 * Checks the handheld link manager when it is absent, when no handheld answers, and across starts
 * and stops. The manager is one shared task reached through free functions: it has to be created
 * before a start has any effect, and frames run through TaskExecAll. An empty port is recognised
 * by 0xFF in the first byte of its data.
 */
#include "garden/linkmanager.h"

#include "gardenfixture.h"

namespace {

class LinkManagerTest : public GardenFixture {
  protected:
    void TearDown() override {
        // The manager is shared between tests, so it is freed here, before the base fixture is
        // torn down.
        al_freelinktask();
        GardenFixture::TearDown();
    }
};

TEST_F(LinkManagerTest, WithoutAManagerTheQueriesAnswerNothing) {
    EXPECT_EQ(HandheldLinkManagerHasError(), 1);
    EXPECT_EQ(HandheldLinkManagerGetPortStatus(1), 0);
    EXPECT_EQ(HandheldLinkManagerGetPortData(1), nullptr);
    EXPECT_EQ(HandheldLinkManagerIsItemPresent(1, 0), 0);
    EXPECT_EQ(HandheldLinkManagerGetPomiRecord(), nullptr);
    HandheldLinkManagerStart(); // nothing to start
    EXPECT_EQ(HandheldLinkManagerHasError(), 1);
}

TEST_F(LinkManagerTest, WithNoHandheldThePortsStayEmpty) {
    HandheldLinkManagerCreate();
    HandheldLinkManagerStart();
    for (int frame = 0; frame < 60; ++frame)
        TaskExecAll();
    for (int32_t n = 0; n < kLinkPortCount; ++n) {
        EXPECT_EQ(HandheldLinkManagerGetPortStatus(n), 0) << n;
        for (int32_t i = 0; i < kLinkItemSlots; ++i) {
            EXPECT_EQ(HandheldLinkManagerIsItemPresent(n, i), 0);
            // Toggling an item that is not present must leave it unselected, which also keeps the
            // selected count below at 0.
            HandheldLinkManagerToggleItem(n, i);
            EXPECT_EQ(HandheldLinkManagerIsItemSelected(n, i), 0);
        }
        EXPECT_EQ(HandheldLinkManagerGetPortData(n)[0], 0xFF) << "marked empty";
    }
    EXPECT_EQ(HandheldLinkManagerHasError(), 0);
    EXPECT_EQ(HandheldLinkManagerCountSelectedItems(), 0);
    uint8_t record[2048] = {};
    HandheldLinkManagerSetPomiRecord(record);
    // The same pointer comes back, so the manager holds the caller's buffer and not a copy; the
    // buffer must outlive its use.
    EXPECT_EQ(HandheldLinkManagerGetPomiRecord(), record);
    HandheldLinkManagerClearPomiRecord();
    EXPECT_EQ(HandheldLinkManagerHasPomiRecord(), 0);
}

TEST_F(LinkManagerTest, TakingWithNothingReceivedChangesNothing) {
    HandheldLinkManagerCreate();
    HandheldLinkManagerStart();
    al_takelinkitems();
    for (int32_t n = 1; n < kLinkPortCount; ++n)
        EXPECT_EQ(HandheldLinkManagerGetPortData(n)[0], 0xFF) << n;
    EXPECT_EQ(al_linkeggkind(), -1);
}

TEST_F(LinkManagerTest, ASecondStartLeavesThePortsAlone) {
    HandheldLinkManagerCreate();
    HandheldLinkManagerStart();
    // The 7 is a marker: a start that prepared the ports again would overwrite it with 0xFF. It
    // survives a start while running, and is replaced only once a stop comes in between.
    HandheldLinkManagerGetPortData(2)[0] = 7;
    HandheldLinkManagerStart();
    EXPECT_EQ(HandheldLinkManagerGetPortData(2)[0], 7);
    HandheldLinkManagerStop();
    HandheldLinkManagerStart();
    EXPECT_EQ(HandheldLinkManagerGetPortData(2)[0], 0xFF);
}

} // namespace
