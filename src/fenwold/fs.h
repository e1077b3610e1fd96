// The sector file system of the console port: a few handles that read files in 2048-byte sectors from the
// open-file table, the whole-file load built on it, and the walker of tagged chunk blocks.
#pragma once
#include <cstddef>
#include <cstdint>

struct FileTableEntry;

constexpr int32_t kSectorSize = 2048;

struct FsHandle {
    FileTableEntry* entry;
    uint32_t cleared;
    int32_t size;     // bytes
    int32_t sectors;  // (size + 2047) / 2048
    int32_t position; // next byte to read
    uint32_t reserved[4];
    uint32_t inUse; // 1 while open
    int16_t status; // -27 whenever the handle is reset
};

constexpr int kFsMaxHandles = 8;

// The work area the system set-up hands over: the handle count, counters, the directory-entry buffer and
// the handles themselves.
struct FsWork {
    uint32_t maxHandles;
    uint32_t counters[3];
    uint8_t* dirBuffer;
    uint32_t cleared0;
    FsHandle* handles;
    uint32_t cleared1[7];
    uint16_t flags[3]; // 1, 0, 0
    FsHandle handleArray[kFsMaxHandles];
};

// Sets up the open-file table with `maxHandles` slots (at most 8), resets every handle, writes the
// directory buffer's header (u32 0, u32 dirEntries, u32 0, u32 0, then dirEntries cleared 44-byte entries:
// the buffer must hold 16 + 44 x dirEntries bytes) and enters the data folder. Returns 0.
int32_t FsInit(int32_t maxHandles, FsWork* work, int32_t dirEntries, uint8_t* dirBuffer);

// Closes every open handle, forgets the work area and shuts the open-file table down. Returns 0.
int32_t FsShutdown();

// Opens `name` on the first free handle; null when none is free or the file is not found.
FsHandle* FsOpen(const char* name);

// Reads (count & 0xFFFFFF) x 2048 bytes at the handle's position into `buffer`, which must have room for
// them; the position advances and is capped at the file size. 0, or -10 for a null handle or buffer or a
// handle that is not open.
int32_t FsReadSectors(FsHandle* handle, int32_t count, void* buffer);

// 1 and *out = the sector count; 0 for a null or closed handle.
int32_t FsGetSectorCount(FsHandle* handle, int32_t* out);

// Closes the file when the handle is open and resets the handle.
void FsClose(FsHandle* handle);

// The whole file in a buffer of sectors x 2048 + 8 bytes (free with FileFreeWhole); null when the file is
// missing, unreadable, larger than 32 MiB (named on the debug log) or the allocation fails.
uint8_t* FileLoadWhole(const char* name);
// The same, with the file's own size in *size (0 on failure); the bytes after it are zero.
uint8_t* FileLoadWholeSized(const char* name, size_t* size);
void FileFreeWhole(uint8_t* buffer);

// Walks a block of chunks {four-character tag, u32 payload length, payload}.
struct ChunkIterator {
    const uint8_t* start;
    const uint8_t* current;
    const uint8_t* end;
};

// Starts at the block's first chunk; the block is `size` bytes long.
void ChunkIteratorInit(ChunkIterator* it, const uint8_t* block, size_t size);

// The current chunk (its header), then moves past it; null at the block's end or when the chunk's header
// or payload would reach past the block.
const uint8_t* ChunkIteratorNext(ChunkIterator* it);
