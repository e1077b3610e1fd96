// The game heap: a first-fit arena of 16 MiB with immediate merging, and the private heap records.
#include "gameheap.h"

#include "host/check.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_set>
#include <vector>

namespace {

constexpr std::size_t HeaderBytes = sizeof(HeapBlock);

unsigned char* Arena = nullptr;              // null until the first GameHeapInit
HeapBlock* FreeHead = nullptr;               // first member of the free list
std::vector<GameHeapResetHook> g_resetHooks; // run by every GameHeapInit, in registration order

bool IsEndMarker(const HeapBlock* b) {
    return b->nextBlock == nullptr;
}

// A block is free when one of its free-list links is set; the end marker is never a free neighbour.
bool IsFreeNeighbour(const HeapBlock* b) {
    return b != nullptr && !IsEndMarker(b) && (b->nextFree != nullptr || b->prevFree != nullptr);
}

std::size_t BlockSize(const HeapBlock* b) {
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(b->nextBlock) -
                                    reinterpret_cast<const unsigned char*>(b));
}

// Puts `to` in the free-list place of `from` (same neighbours; head when `from` was).
void TakeFreeListPlace(HeapBlock* to, HeapBlock* from) {
    to->nextFree = from->nextFree;
    to->prevFree = from->prevFree;
    if (to->nextFree != nullptr) to->nextFree->prevFree = to;
    if (to->prevFree != nullptr)
        to->prevFree->nextFree = to;
    else
        FreeHead = to;
}

void UnlinkFree(HeapBlock* b) {
    if (b->nextFree != nullptr) b->nextFree->prevFree = b->prevFree;
    if (b->prevFree != nullptr)
        b->prevFree->nextFree = b->nextFree;
    else
        FreeHead = b->nextFree;
}

} // namespace

void AddGameHeapResetHook(GameHeapResetHook hook) {
    if (hook == nullptr || std::find(g_resetHooks.begin(), g_resetHooks.end(), hook) != g_resetHooks.end())
        return;
    g_resetHooks.push_back(hook);
}

void GameHeapInit() {
    for (GameHeapResetHook hook : g_resetHooks)
        hook();
    if (Arena == nullptr) {
        // Zeroed by calloc, which leaves the pages of a fresh large block untouched (so not resident)
        // until the heap first uses them; aligned here to 32 bytes, so every block's data is 32-byte
        // aligned in memory too. The block lives as long as the process.
        static void* block = nullptr;
        block = std::calloc(1, kGameHeapArenaBytes + HeaderBytes);
        if (block == nullptr) {
            FreeHead = nullptr;
            return;
        }
        const auto at = reinterpret_cast<std::uintptr_t>(block);
        Arena = static_cast<unsigned char*>(block) + ((HeaderBytes - at % HeaderBytes) % HeaderBytes);
    }
    auto* first = reinterpret_cast<HeapBlock*>(Arena);
    auto* end = reinterpret_cast<HeapBlock*>(Arena + kGameHeapBlockBytes);
    *first = HeapBlock{end, nullptr, end, nullptr};
    *end = HeapBlock{nullptr, first, nullptr, first};
    FreeHead = first;
}

void* GameMalloc(std::size_t n) {
    if (n == 0 || n > kGameHeapBlockBytes) return nullptr;
    if (FreeHead == nullptr || IsEndMarker(FreeHead)) return nullptr;
    const std::size_t need = (n + 2 * HeaderBytes - 1) & ~(HeaderBytes - 1);

    for (HeapBlock* b = FreeHead; b != nullptr; b = b->nextFree) {
        if (IsEndMarker(b)) return nullptr;
        const std::size_t size = BlockSize(b);
        if (size < need) continue;
        if (size == need) {
            UnlinkFree(b);
        } else {
            auto* rest = reinterpret_cast<HeapBlock*>(reinterpret_cast<unsigned char*>(b) + need);
            TakeFreeListPlace(rest, b);
            rest->nextBlock = b->nextBlock;
            rest->prevBlock = b;
            b->nextBlock->prevBlock = rest;
            b->nextBlock = rest;
        }
        b->nextFree = nullptr;
        b->prevFree = nullptr;
        return reinterpret_cast<unsigned char*>(b) + HeaderBytes;
    }
    return nullptr;
}

void* GameCalloc(std::size_t count, std::size_t size) {
    const std::size_t raised = (size + 3) & ~static_cast<std::size_t>(3);
    if (raised < size || (raised != 0 && count > SIZE_MAX / raised)) return nullptr;
    void* p = GameMalloc(count * raised);
    if (p != nullptr) std::memset(p, 0, count * raised);
    return p;
}

void GameFree(void* p) {
    if (p == nullptr) return;
    auto* b = reinterpret_cast<HeapBlock*>(static_cast<unsigned char*>(p) - HeaderBytes);
    BRAKMOOR_ASSERT(GameHeapContains(b) && b->nextBlock != nullptr);
    BRAKMOOR_ASSERT(b->nextFree == nullptr && b->prevFree == nullptr && b != FreeHead); // not freed twice
    HeapBlock* left = b->prevBlock; // null for the first block: then it is simply not free
    HeapBlock* right = b->nextBlock;
    BRAKMOOR_ASSERT(right->prevBlock == b && (left == nullptr || left->nextBlock == b));
    const bool leftFree = IsFreeNeighbour(left);
    const bool rightFree = IsFreeNeighbour(right);

    if (leftFree && rightFree) {
        UnlinkFree(right);
        left->nextBlock = right->nextBlock;
        right->nextBlock->prevBlock = left;
    } else if (leftFree) {
        left->nextBlock = right;
        right->prevBlock = left;
    } else if (rightFree) {
        TakeFreeListPlace(b, right);
        b->nextBlock = right->nextBlock;
        right->nextBlock->prevBlock = b;
    } else {
        b->prevFree = nullptr;
        b->nextFree = FreeHead;
        if (FreeHead != nullptr) FreeHead->prevFree = b;
        FreeHead = b;
    }
}

int GameHeapContains(const void* p) {
    if (Arena == nullptr) return 0;
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    const auto base = reinterpret_cast<std::uintptr_t>(Arena);
    return at >= base && at < base + kGameHeapArenaBytes ? 1 : 0;
}

// Private heaps: each heap knows its blocks, so a pointer from elsewhere is refused instead of freed.
namespace {

struct PrivateHeap {
    std::unordered_set<void*> blocks;
};

Win32HeapRecord g_programHeapRecord{nullptr, 0};
Win32HeapRecord* g_currentHeapRecord = &g_programHeapRecord;

} // namespace

Win32HeapRecord* Win32HeapRecordInit(Win32HeapRecord* record, std::uint32_t sizeHint) {
    (void)sizeHint;
    if (record == nullptr) {
        record = static_cast<Win32HeapRecord*>(Win32HeapAlloc(sizeof(Win32HeapRecord)));
        if (record == nullptr) return nullptr;
    }
    record->heap = nullptr;
    record->count = 0;
    return record;
}

Win32HeapRecord* Win32HeapRecordSelect(Win32HeapRecord* record) {
    Win32HeapRecord* previous = g_currentHeapRecord;
    if (record != nullptr) g_currentHeapRecord = record;
    return previous;
}

void* Win32HeapAlloc(std::size_t bytes) {
    Win32HeapRecord* record = g_currentHeapRecord;
    if (record->count == 0) {
        delete static_cast<PrivateHeap*>(record->heap);
        record->heap = new (std::nothrow) PrivateHeap;
        if (record->heap == nullptr) return nullptr;
    }
    auto* heap = static_cast<PrivateHeap*>(record->heap);
    void* p = std::calloc(1, bytes == 0 ? 1 : bytes);
    if (p == nullptr) return nullptr;
    try {
        heap->blocks.insert(p);
    } catch (const std::bad_alloc&) {
        std::free(p);
        return nullptr;
    }
    ++record->count;
    return p;
}

void Win32HeapFree(void* p) {
    Win32HeapRecord* record = g_currentHeapRecord;
    if (record->count == 0 || p == nullptr) return;
    auto* heap = static_cast<PrivateHeap*>(record->heap);
    if (heap == nullptr || heap->blocks.erase(p) == 0) return;
    std::free(p);
    if (--record->count == 0) {
        delete heap;
        record->heap = nullptr;
    }
}
