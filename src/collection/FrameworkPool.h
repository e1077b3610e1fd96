// The collection framework's private memory pool: one first-fit arena from which every object of the
// framework's task tree is allocated. It exists only while the framework runs. Game thread only.
#pragma once
#include <cstddef>
#include <cstdint>

// Pool control object. Blocks carry an 8-byte header {next free block, total size}; the free list is kept
// in address order behind an 8-byte head of size 0 at the arena start.
struct FrameworkPool {
    uint8_t* arena = nullptr; // null when the arena could not be had
    uint32_t arenaSize = 0;
    int32_t granularity = 16;

    // Lays one free block over a cleared arena of `size` bytes. When the arena cannot be allocated the pool
    // stays empty and every Alloc returns null.
    void Init(uint32_t size, int32_t granularity);
    // First fit: a block of the smallest multiple of the granularity holding n + 8 bytes; returns the
    // address 8 bytes past the block's start, or null when no free block fits (or there is no arena).
    void* Alloc(uint32_t n);
    // Returns a block to the free list, merging it with touching neighbours. A null block halts.
    void Free(void* p);
    // Returns the arena to the system allocator.
    void Destroy();

    // Size of the largest free block, header included (0 without an arena). For checks and the debug log.
    uint32_t LargestFreeBlock() const;
    // Number of blocks on the free list.
    int FreeBlockCount() const;
};

// System allocator forwarders used by the pool: null for size 0; nothing for a null block.
void* PoolSysAlloc(size_t size);
void PoolSysFree(void* p);

// The framework's fatal-error routine: reports on the debug log and ends the program. Never returns.
[[noreturn]] void FrameworkFatalHalt();

// The pool the task tree allocates from, or null between runs.
FrameworkPool* CurrentFrameworkPool();
void SetCurrentFrameworkPool(FrameworkPool* pool);

// Fills n bytes at p with the low byte of value.
void MemFillBytes(void* p, int value, size_t n);
