/*
 * Checks the icon id list by itself, without tasks or drawing: it keeps the ten newest ids and
 * pops the latest first.
 */
#include <gtest/gtest.h>

#include "itemicons.h"

namespace {

TEST(ItemIconRow, ElevenPushesDropTheFirstId) {
    ItemIconRowInit();
    for (int32_t id = 1; id <= 11; ++id)
        ItemIconRowPush(id);
    EXPECT_EQ(ItemIconRowCount(), 10);
    for (int32_t id = 11; id >= 2; --id)
        EXPECT_EQ(ItemIconRowPop(), id);
    EXPECT_EQ(ItemIconRowPop(), -1);
    EXPECT_EQ(ItemIconRowCount(), 0);
}

TEST(ItemIconRow, PopAnswersASignedByte) {
    ItemIconRowInit();
    EXPECT_EQ(ItemIconRowPop(), -1);
    ItemIconRowPush(200);
    ItemIconRowPush(5);
    EXPECT_EQ(ItemIconRowCount(), 2);
    EXPECT_EQ(ItemIconRowPop(), 5);
    // Ids are kept in one byte and read back signed: 200 - 256 = -56.
    EXPECT_EQ(ItemIconRowPop(), -56);
    ItemIconRowInit();
    EXPECT_EQ(ItemIconRowCount(), 0);
}

} // namespace
