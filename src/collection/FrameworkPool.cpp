/*
 * Carves one system-allocated arena into blocks and keeps the bookkeeping inside the arena itself.
 * Init must run first; Alloc cuts from the first free block that fits, and Free puts blocks back
 * in address order, joining neighbours that touch. Links and sizes pass through the small word
 * helpers as byte offsets, not pointers. The current-pool pointer is separate shared state, which
 * the pool's own methods neither read nor set.
 */
#include "collection/FrameworkPool.h"

#include "fenwold/vz_maloc.h"
#include "host/debuglog.h"

#include <cstdlib>
#include <cstring>

namespace {

FrameworkPool* g_currentPool = nullptr;

// Block headers live inside the arena; links are stored as offsets from the arena start (0 = none), so
// the layout is the same 8 bytes on every machine.
constexpr uint32_t kHeaderSize = 8;

uint32_t ReadWord(const uint8_t* at) {
    uint32_t v;
    std::memcpy(&v, at, 4);
    return v;
}
void WriteWord(uint8_t* at, uint32_t v) {
    std::memcpy(at, &v, 4);
}

uint32_t NextOf(const FrameworkPool& pool, uint32_t block) {
    return ReadWord(pool.arena + block);
}
uint32_t SizeOf(const FrameworkPool& pool, uint32_t block) {
    return ReadWord(pool.arena + block + 4);
}
void SetNext(FrameworkPool& pool, uint32_t block, uint32_t next) {
    WriteWord(pool.arena + block, next);
}
void SetSize(FrameworkPool& pool, uint32_t block, uint32_t size) {
    WriteWord(pool.arena + block + 4, size);
}

} // namespace

void* PoolSysAlloc(size_t size) {
    return size == 0 ? nullptr : SysMalloc(size);
}

void PoolSysFree(void* p) {
    if (p != nullptr) SysFree(p);
}

void FrameworkFatalHalt() {
    host::OutputDebugText("FrameworkFatalHalt: the collection framework cannot go on\n");
    std::abort();
}

FrameworkPool* CurrentFrameworkPool() {
    return g_currentPool;
}
void SetCurrentFrameworkPool(FrameworkPool* pool) {
    g_currentPool = pool;
}

void MemFillBytes(void* p, int value, size_t n) {
    std::memset(p, value & 0xff, n);
}

void FrameworkPool::Init(uint32_t size, int32_t gran) {
    granularity = gran;
    arena = static_cast<uint8_t*>(PoolSysAlloc(size));
    arenaSize = 0;
    // Under 16 bytes there is no room for the head and one block header.
    if (arena == nullptr || size < 2 * kHeaderSize) {
        PoolSysFree(arena);
        arena = nullptr;
        return;
    }
    arenaSize = size;
    std::memset(arena, 0, size);
    SetNext(*this, 0, kHeaderSize);
    SetSize(*this, 0, 0);
    SetNext(*this, kHeaderSize, 0);
    SetSize(*this, kHeaderSize, size - kHeaderSize);
}

void* FrameworkPool::Alloc(uint32_t n) {
    if (arena == nullptr) return nullptr;
    const uint32_t g = static_cast<uint32_t>(granularity);
    // Adds the header and rounds up; the mask needs a granularity that is a power of two. With 16,
    // n = 20 gives 43 & ~15 = 32. The 64-bit sum lets a huge n fail the next test instead of
    // wrapping to a small size.
    const uint64_t wanted = (static_cast<uint64_t>(n) + 7 + g) & ~static_cast<uint64_t>(g - 1);
    if (wanted > arenaSize) return nullptr;
    const uint32_t c = static_cast<uint32_t>(wanted);
    uint32_t prev = 0;
    uint32_t block = NextOf(*this, prev);
    while (block != 0 && SizeOf(*this, block) < c) {
        prev = block;
        block = NextOf(*this, block);
    }
    if (block == 0) return nullptr;
    const uint32_t size = SizeOf(*this, block);
    if (size == c) {
        SetNext(*this, prev, NextOf(*this, block));
    } else {
        // The tail takes the block's place in the list, so address order holds without a search.
        const uint32_t rest = block + c;
        SetNext(*this, rest, NextOf(*this, block));
        SetSize(*this, rest, size - c);
        SetSize(*this, block, c);
        SetNext(*this, prev, rest);
    }
    return arena + block + kHeaderSize;
}

void FrameworkPool::Free(void* p) {
    if (p == nullptr) FrameworkFatalHalt();
    uint8_t* bytes = static_cast<uint8_t*>(p);
    if (arena == nullptr || bytes < arena + 2 * kHeaderSize || bytes >= arena + arenaSize)
        FrameworkFatalHalt();
    const uint32_t b = static_cast<uint32_t>(bytes - arena) - kHeaderSize;
    uint32_t q = 0;
    while (NextOf(*this, q) != 0 && NextOf(*this, q) < b)
        q = NextOf(*this, q);
    const uint32_t n = NextOf(*this, q);
    // The following block is merged first, so b's size and link are final when the block before
    // absorbs it. Freeing 40 (size 32) between free blocks 8 (size 32) and 72 (size 64) makes b 96
    // long, then block 8 128 long.
    if (n != 0 && b + SizeOf(*this, b) == n) {
        SetNext(*this, b, NextOf(*this, n));
        SetSize(*this, b, SizeOf(*this, b) + SizeOf(*this, n));
    } else {
        SetNext(*this, b, n);
    }
    // The head has size 0 and never absorbs a block.
    if (q != 0 && q + SizeOf(*this, q) == b) {
        SetNext(*this, q, NextOf(*this, b));
        SetSize(*this, q, SizeOf(*this, q) + SizeOf(*this, b));
    } else {
        SetNext(*this, q, b);
    }
}

void FrameworkPool::Destroy() {
    PoolSysFree(arena);
    arena = nullptr;
    arenaSize = 0;
}

// Not the largest n that Alloc grants: a fresh 1024-byte arena with granularity 16 reports 1016,
// but n stops at 1000 after header and rounding.
uint32_t FrameworkPool::LargestFreeBlock() const {
    if (arena == nullptr) return 0;
    uint32_t best = 0;
    for (uint32_t b = NextOf(*this, 0); b != 0; b = NextOf(*this, b))
        if (SizeOf(*this, b) > best) best = SizeOf(*this, b);
    return best;
}

int FrameworkPool::FreeBlockCount() const {
    if (arena == nullptr) return 0;
    int count = 0;
    for (uint32_t b = NextOf(*this, 0); b != 0; b = NextOf(*this, b))
        ++count;
    return count;
}
