/*
 * Tests the game heap mostly through addresses: blocks are cut one after another from a single
 * arena, so the distance between two results shows block size, splitting and merging. The fixture
 * resets the heap before each of its tests, which makes the first allocation land in the same
 * place. The Win32 heap tests work on whichever record is selected as current, so they select
 * their own and put the previous one back. The last test covers hooks that run on each reset.
 */
#include "gameheap.h"

#include "host/check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Bytes from a to b, negative when b lies lower.
std::ptrdiff_t Distance(const void* a, const void* b) {
    return static_cast<const unsigned char*>(b) - static_cast<const unsigned char*>(a);
}

class GameHeapTest : public ::testing::Test {
  protected:
    void SetUp() override { GameHeapInit(); }
};

TEST_F(GameHeapTest, BlockSizeIsRequestPlusHeaderRoundedTo32) {
    struct Case {
        std::size_t n;
        std::ptrdiff_t consumed;
    };
    // A 32-byte header is added before rounding: 32 + 32 = 64 fits exactly, 33 + 32 = 65 goes up
    // to 96, and 1000 + 32 = 1032 goes up to 1056.
    const Case cases[] = {{1, 64}, {31, 64}, {32, 64}, {33, 96}, {64, 96}, {65, 128}, {1000, 1056}};
    for (const Case& c : cases) {
        // On a fresh heap the second block directly follows the first, so their distance is the
        // first block's size.
        GameHeapInit();
        void* first = GameMalloc(c.n);
        void* second = GameMalloc(1);
        ASSERT_NE(first, nullptr) << c.n;
        EXPECT_EQ(Distance(first, second), c.consumed) << c.n;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % 32, 0u) << c.n;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(second) % 32, 0u) << c.n;
    }
}

TEST_F(GameHeapTest, FirstBlockFollowsTheArenaStartAndResetReturnsIt) {
    unsigned char* first = static_cast<unsigned char*>(GameMalloc(100));
    // The first block's header begins the arena, 32 bytes before the pointer handed out.
    EXPECT_EQ(GameHeapContains(first - 32), 1);
    EXPECT_EQ(GameHeapContains(first - 33), 0);
    GameMalloc(5000);
    GameHeapInit();
    // A reset takes back blocks that were never freed, so pointers from before it must not be used
    // again.
    EXPECT_EQ(GameMalloc(7), first);
}

TEST_F(GameHeapTest, RefusesZeroAndOversizedRequests) {
    EXPECT_EQ(GameMalloc(0), nullptr);
    // The largest request is kGameHeapBlockBytes - 32, since the header must fit as well; this one
    // is a byte over.
    EXPECT_EQ(GameMalloc(kGameHeapBlockBytes - 31), nullptr);
    // SIZE_MAX plus the header would wrap to 31 and look like a small block, so the limit can't be
    // tested on the sum.
    EXPECT_EQ(GameMalloc(SIZE_MAX), nullptr);
    EXPECT_EQ(GameCalloc(SIZE_MAX / 2, 4), nullptr);
    EXPECT_EQ(GameCalloc(0, 16), nullptr);
    EXPECT_NE(GameMalloc(1), nullptr); // nothing was taken by the refusals
}

TEST_F(GameHeapTest, ExactFitTakesTheBlockAndTooSmallIsSkipped) {
    void* a = GameMalloc(32); // 64 bytes
    void* b = GameMalloc(32);
    GameFree(a);              // free list: a (64 bytes), then the rest of the arena
    void* c = GameMalloc(33); // needs 96: a is skipped
    // c lies directly behind b, so it was cut from the rest of the arena although a comes earlier
    // in the free list.
    EXPECT_EQ(Distance(b, c), 64);
    void* d = GameMalloc(32); // exactly a's size: a comes back whole
    EXPECT_EQ(d, a);
    void* e = GameMalloc(1); // no sliver was left behind a: the next block comes after c
    EXPECT_EQ(Distance(c, e), 96);
}

TEST_F(GameHeapTest, FreeingNeighboursInAnyOrderMergesThem) {
    // Orders of freeing the three blocks a (0), b (1), c (2); d stays allocated as a fence.
    const int orders[][3] = {{0, 2, 1}, {0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}};
    for (const auto& order : orders) {
        GameHeapInit();
        void* blocks[3] = {GameMalloc(32), GameMalloc(32), GameMalloc(32)};
        // This fence keeps c from merging with the rest of the arena, so the free space at a is
        // exactly 3 * 64 = 192 bytes.
        GameMalloc(32);
        for (int i : order)
            GameFree(blocks[i]);
        // One free block of 192 bytes at a: a 160-byte request fits it exactly.
        EXPECT_EQ(GameMalloc(160), blocks[0]) << order[0] << order[1] << order[2];
    }
}

TEST_F(GameHeapTest, FreeingTheFirstBlockWithNoLeftNeighbour) {
    void* a = GameMalloc(10);
    void* b = GameMalloc(10);
    GameFree(a);
    EXPECT_EQ(GameMalloc(10), a);
    GameFree(a);
    GameFree(b); // merges a, b and the rest of the arena
    // With its header this request needs the entire heap, so it succeeds only if everything has
    // merged into one block.
    EXPECT_EQ(GameMalloc(kGameHeapBlockBytes - 32), a);
}

TEST_F(GameHeapTest, FullHeapReturnsNullUntilSomethingIsFreed) {
    void* all = GameMalloc(kGameHeapBlockBytes - 32);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(GameMalloc(1), nullptr);
    EXPECT_EQ(GameMalloc(1), nullptr);
    GameFree(all);
    void* again = GameMalloc(1);
    EXPECT_EQ(again, all);
    // The request needs kGameHeapBlockBytes - 32 with its header, 32 more than the one-byte block
    // leaves.
    EXPECT_EQ(GameMalloc(kGameHeapBlockBytes - 64), nullptr); // 64 bytes are taken now
    GameHeapInit();
    EXPECT_NE(GameMalloc(kGameHeapBlockBytes - 32), nullptr);
}

TEST_F(GameHeapTest, FreeingABlockTwiceStopsTheCheckedBuild) {
    if (!BRAKMOOR_ASSERTS_ACTIVE) GTEST_SKIP() << "invariant checks are off in this build";
    // In this style gtest starts the test program anew for each death check instead of continuing
    // from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Alone, and after it merged into a free left neighbour.
    EXPECT_DEATH(
        {
            void* p = GameMalloc(64);
            GameFree(p);
            GameFree(p);
        },
        "invariant broken");
    // Freeing b merges it into a, so at the second free it is no longer a block of its own but
    // lies inside a larger free one. The third allocation stops the merge from reaching the rest
    // of the arena.
    EXPECT_DEATH(
        {
            void* a = GameMalloc(64);
            void* b = GameMalloc(64);
            GameMalloc(64);
            GameFree(a);
            GameFree(b);
            GameFree(b);
        },
        "invariant broken");
}

TEST_F(GameHeapTest, ContainsCoversExactlyTheArena) {
    unsigned char* arena = static_cast<unsigned char*>(GameMalloc(1)) - 32;
    EXPECT_EQ(GameHeapContains(arena), 1);
    // The range is half open: the last byte belongs to the arena and the one after it doesn't.
    EXPECT_EQ(GameHeapContains(arena + kGameHeapArenaBytes - 1), 1);
    EXPECT_EQ(GameHeapContains(arena + kGameHeapArenaBytes), 0);
    EXPECT_EQ(GameHeapContains(arena - 1), 0);
    EXPECT_EQ(GameHeapContains(nullptr), 0);
}

TEST_F(GameHeapTest, CallocClearsAndRaisesTheSizeToFourBytes) {
    void* dirty = GameMalloc(200);
    // The fill ensures that zeros found later come from GameCalloc and not from untouched memory.
    std::memset(dirty, 0xAB, 200);
    GameFree(dirty);
    auto* p = static_cast<unsigned char*>(GameCalloc(3, 10)); // 3 x 12 = 36 bytes: a 96-byte block
    ASSERT_EQ(p, dirty);
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(p[i], 0) << i;
    // This distance shows the element size was raised: 3 * 10 = 30 bytes plus the header would
    // have fitted in 64.
    EXPECT_EQ(Distance(p, GameMalloc(1)), 96);
}

TEST(Win32HeapTest, CountsBlocksAndMakesANewHeapAfterTheLast) {
    Win32HeapRecord own{};
    ASSERT_EQ(Win32HeapRecordInit(&own, 1234), &own);
    // Selecting returns the former record, kept so that it can be restored before own goes out of
    // scope.
    Win32HeapRecord* previous = Win32HeapRecordSelect(&own);

    auto* a = static_cast<unsigned char*>(Win32HeapAlloc(40));
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(a[i], 0);
    void* b = Win32HeapAlloc(8);
    EXPECT_EQ(own.count, 2u);
    int foreign = 0;
    Win32HeapFree(&foreign); // not a block of this heap: refused
    Win32HeapFree(nullptr);
    EXPECT_EQ(own.count, 2u);
    Win32HeapFree(a);
    Win32HeapFree(b);
    EXPECT_EQ(own.count, 0u);
    // Freeing the last block also gives up the heap itself; the next allocation makes a new one.
    EXPECT_EQ(own.heap, nullptr);
    // b's heap is gone by now, so the call has to return on the count alone, without reading the
    // block.
    Win32HeapFree(b); // count 0: nothing happens

    void* c = Win32HeapAlloc(16);
    EXPECT_NE(own.heap, nullptr);
    EXPECT_EQ(own.count, 1u);
    Win32HeapFree(c);

    EXPECT_EQ(Win32HeapRecordSelect(nullptr), &own); // null keeps the current record
    EXPECT_EQ(Win32HeapRecordSelect(previous), &own);
}

TEST(Win32HeapTest, InitWithoutARecordAllocatesOneFromTheCurrentHeap) {
    Win32HeapRecord outer{};
    Win32HeapRecordInit(&outer, 0);
    Win32HeapRecord* previous = Win32HeapRecordSelect(&outer);
    // The new record is itself a block of the current heap, which is why outer's count becomes 1.
    // Its own heap stays null until something is allocated from it.
    Win32HeapRecord* inner = Win32HeapRecordInit(nullptr, 0);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->heap, nullptr);
    EXPECT_EQ(inner->count, 0u);
    EXPECT_EQ(outer.count, 1u);
    // inner belongs to outer's heap, so it must be freed while outer is still selected.
    Win32HeapFree(inner);
    EXPECT_EQ(outer.count, 0u);
    Win32HeapRecordSelect(previous);
}

// The hooks write here and are not removed afterwards, so later resets in the same process still
// append to it. It therefore has to outlive the test body.
std::string g_hookCalls;

TEST_F(GameHeapTest, ResetHooksRunOncePerInitInTheOrderTheyCame) {
    static void (*const first)() = [] { g_hookCalls += 'a'; };
    static void (*const second)() = [] { g_hookCalls += 'b'; };
    AddGameHeapResetHook(second);
    AddGameHeapResetHook(first);
    AddGameHeapResetHook(second); // again: nothing
    AddGameHeapResetHook(nullptr);
    g_hookCalls.clear();
    GameHeapInit();
    EXPECT_EQ(g_hookCalls, "ba");
    // A reset keeps the hook list, so the same two run again in the same order.
    GameHeapInit();
    EXPECT_EQ(g_hookCalls, "baba");
}

} // namespace
