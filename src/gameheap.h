// The game heap: one 16 MiB arena that holds the task pool, work records and every per-object buffer of
// a stage or a menu, plus a small facility of private heaps for loaders that live outside its reset cycle.
//
// The arena is allocated once and never returned. GameHeapInit resets it to one free block at every game
// reset (mode change, menu entry, stage and act set-up, restart), always followed by TaskPoolInit; every
// pointer into the heap is invalid afterwards. Blocks are first fit from a free list, carry a 32-byte
// header and are 32-byte aligned; freeing merges with both neighbours at once.
//
// Determinism: block placement depends only on the order of requests, never on the process's addresses.
// Only the game thread uses the heap; it has no lock.
#pragma once

#include <cstddef>
#include <cstdint>

// Header at the start of every block of the arena. A block's size is nextBlock minus its own address
// (header included); its data begin right after the header. A block is allocated exactly when both
// free-list links are null. The end marker (the block whose nextBlock is null) lies at arena + 16 MiB,
// is always the last member of the free list and is never handed out.
struct HeapBlock {
    HeapBlock* nextFree;  // next block of the free list, null for the last one
    HeapBlock* prevFree;  // previous block of the free list, null for the first one
    HeapBlock* nextBlock; // following block in address order, null only for the end marker
    HeapBlock* prevBlock; // preceding block in address order, null for the first block
};
static_assert(sizeof(HeapBlock) == 32, "the block header is 32 bytes: placement and alignment depend on it");

// Bytes of the arena that hold blocks, and the whole arena including the 32-byte end marker.
inline constexpr std::size_t kGameHeapBlockBytes = 16u * 1024u * 1024u;
inline constexpr std::size_t kGameHeapArenaBytes = kGameHeapBlockBytes + sizeof(HeapBlock);

// Runs the reset hooks (the modules forget their state that lives in the heap), allocates and clears the
// arena on the first call, then resets it to one free block covering the first 16 MiB followed by the end
// marker. Called by the mode machine and the stage set-up at every game reset, before TaskPoolInit. If the
// arena cannot be allocated the heap stays empty and every GameMalloc returns null.
void GameHeapInit();

// A routine that forgets a module's state in the heap (its pointers into it). A module registers its
// own where it first takes such state (the cutscene engine's sound-slot table, the yes/no question's
// window, the sprite pools); GameHeapInit runs every registered one, in the order they came, before
// the heap is reset. Registering a routine again does nothing.
using GameHeapResetHook = void (*)();
void AddGameHeapResetHook(GameHeapResetHook hook);

// A new block of at least n bytes (first fit; the block takes (n + 63) & ~31 bytes of the arena with its
// header). Returns null for n = 0, for n larger than the arena, before the first GameHeapInit, and when no
// free block is large enough. Nothing is printed; callers test the result and go on without the object.
void* GameMalloc(std::size_t n);

// count x size bytes cleared to 0; size is first raised to a multiple of 4. Null as GameMalloc, and when
// count x size does not fit in a size_t.
void* GameCalloc(std::size_t count, std::size_t size);

// Gives a block back, merging it with free neighbours. Null is ignored. Freeing a block twice, or a
// pointer GameMalloc did not return, is outside the contract.
void GameFree(void* p);

// 1 when p lies in the arena (arena <= p < arena + kGameHeapArenaBytes), else 0 (also before the first
// GameHeapInit). The player movement code uses it to check that a collision partner is a pool record.
int GameHeapContains(const void* p);

// A private heap record: the heap handle and the count of its live blocks. The heap exists while the
// count is above 0: the first allocation creates it, the last free destroys it.
struct Win32HeapRecord {
    void* heap;
    std::uint32_t count;
};

// Clears a record (both words 0) and returns it; a null record is first allocated with Win32HeapAlloc
// from the current record (null when that fails). The size hint is not used.
Win32HeapRecord* Win32HeapRecordInit(Win32HeapRecord* record, std::uint32_t sizeHint);

// Makes record current unless it is null, and returns the previously current record. Callers bracket
// their allocations: select their own record, allocate, select the previous one again. At start the
// current record is a static record of the program.
Win32HeapRecord* Win32HeapRecordSelect(Win32HeapRecord* record);

// A block of the given size cleared to 0 from the current record's heap (created when its count is 0),
// or null. Counts the block in the record.
void* Win32HeapAlloc(std::size_t bytes);

// Frees a block of the current record's heap; destroys the heap when its last block goes. Does nothing
// when p is null, when the record counts no blocks, or when p is not a block of that heap.
void Win32HeapFree(void* p);
