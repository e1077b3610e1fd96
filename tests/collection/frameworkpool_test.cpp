/*
 * Checks the framework's pool allocator: block sizes, splitting, merging and the cases where it
 * refuses. A block is an eight-byte header plus the payload, rounded up to 16. Payloads sit at
 * multiples of 16 from the arena, so the first block starts at offset 8 and 65528 of 65536 bytes
 * are usable. Freed neighbours merge, so a pool with nothing allocated is a single block again.
 */
#include "collection/FrameworkPool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Pool : ::testing::Test {
    FrameworkPool pool;
    void SetUp() override { pool.Init(65536, 16); }
    void TearDown() override { pool.Destroy(); }
    uint32_t Offset(void* p) const { return static_cast<uint32_t>(static_cast<uint8_t*>(p) - pool.arena); }
};

TEST_F(Pool, BlockSizesRoundUpWithTheHeader) {
    struct Case {
        uint32_t request, block;
    } cases[] = {{0, 16}, {8, 16}, {9, 32}, {24, 32}, {25, 48}};
    for (const Case& c : cases) {
        FrameworkPool p;
        p.Init(65536, 16);
        void* a = p.Alloc(c.request);
        void* b = p.Alloc(1);
        ASSERT_NE(a, nullptr);
        // Both blocks come from a fresh pool and lie side by side, so the distance between
        // payloads is the first block's size: 9 + 8 = 17 becomes 32.
        EXPECT_EQ(static_cast<uint8_t*>(b) - static_cast<uint8_t*>(a), c.block) << c.request;
        p.Destroy();
    }
}

TEST_F(Pool, PayloadsAreSixteenByteMultiplesFromTheArena) {
    void* a = pool.Alloc(3);
    EXPECT_EQ(Offset(a), 16u);
    EXPECT_EQ(Offset(pool.Alloc(40)) % 16, 0u);
}

TEST_F(Pool, LargestRequestAfterInitLeavesAnEightByteRemainder) {
    EXPECT_EQ(pool.LargestFreeBlock(), 65528u);
    // 65513 + 8 rounds up to 65536, more than the 65528 there are; 65512 + 8 is exactly 65520.
    EXPECT_EQ(pool.Alloc(65513), nullptr);
    void* p = pool.Alloc(65512);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(pool.LargestFreeBlock(), 8u);
    EXPECT_EQ(pool.Alloc(0), nullptr);
}

TEST_F(Pool, ExactFitLeavesTheListAndSplitKeepsTheRestInPlace) {
    void* a = pool.Alloc(24); // 32-byte block
    void* b = pool.Alloc(40); // 48-byte block
    // Keeps b from merging with the free tail when it is freed.
    void* guard = pool.Alloc(1);
    (void)guard;
    pool.Free(a);
    EXPECT_EQ(pool.FreeBlockCount(), 2);
    EXPECT_EQ(pool.Alloc(24), a); // exact fit of the freed hole
    EXPECT_EQ(pool.FreeBlockCount(), 1);
    pool.Free(b);
    EXPECT_EQ(pool.Alloc(8), b); // split of the 48-byte hole: its 32-byte rest stays first in the list
    EXPECT_EQ(pool.FreeBlockCount(), 2);
    EXPECT_EQ(Offset(pool.Alloc(24)), Offset(b) + 16);
}

TEST_F(Pool, FreeMergesWithBothNeighbours) {
    void* a = pool.Alloc(24);
    void* b = pool.Alloc(24);
    void* c = pool.Alloc(24);
    void* d = pool.Alloc(24);
    (void)d;
    pool.Free(a);
    pool.Free(c);
    EXPECT_EQ(pool.FreeBlockCount(), 3);
    pool.Free(b);
    EXPECT_EQ(pool.FreeBlockCount(), 2);
}

TEST_F(Pool, AnyFreeOrderReturnsOneBlock) {
    std::vector<void*> blocks;
    // No block exceeds 320 bytes, so all 200 fit and none is null, which Free would halt on.
    for (uint32_t i = 0; i < 200; ++i)
        blocks.push_back(pool.Alloc((i * 37) % 300));
    for (size_t i = 0; i < blocks.size(); i += 2)
        pool.Free(blocks[i]);
    // Frees the odd indexes from 199 down; after 1 the unsigned index wraps to a huge value and
    // ends the loop.
    for (size_t i = blocks.size() - 1; i < blocks.size(); i -= 2)
        pool.Free(blocks[i]);
    EXPECT_EQ(pool.FreeBlockCount(), 1);
    EXPECT_EQ(pool.LargestFreeBlock(), 65528u);
}

TEST(PoolWithoutArena, AllocReturnsNull) {
    FrameworkPool p;
    p.Init(0, 16);
    EXPECT_EQ(p.arena, nullptr);
    EXPECT_EQ(p.Alloc(1), nullptr);
}

TEST(PoolDeath, NullFreeHalts) {
    FrameworkPool p;
    p.Init(1024, 16);
    EXPECT_DEATH(p.Free(nullptr), "FrameworkFatalHalt");
    p.Destroy();
}

} // namespace
