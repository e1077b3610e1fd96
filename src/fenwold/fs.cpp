/*
 * Reads files in sectors through handles kept in a caller's work area, and walks tagged chunk
 * blocks in memory. FsInit must run first, because FsOpen finds its handles through the shared
 * Work pointer and yields null without it. A whole-file load opens a handle, reads its sectors in
 * one call, checks the byte count against the file size and closes the handle before returning the
 * buffer. The chunk walker shares no state with the handles.
 */
#include "fenwold/fs.h"

#include "fenwold/vz_maloc.h"
#include "host/debuglog.h"
#include "vy/vy_file.h"

#include <cstring>

namespace {

// Texture archives and images are read whole; the largest archive of ours is 5 MB.
constexpr size_t kWholeFileLimit = 32u << 20;

FsWork* Work = nullptr;

// Zeroing inUse returns the handle to FsOpen's search, and the entry pointer is lost, so an open
// entry must be closed beforehand.
void ResetHandle(FsHandle& h) {
    std::memset(&h, 0, sizeof h);
    h.status = -27;
}

bool IsOpen(const FsHandle* h) {
    return h != nullptr && Work != nullptr && h->inUse == 1;
}

} // namespace

int32_t FsInit(int32_t maxHandles, FsWork* work, int32_t dirEntries, uint8_t* dirBuffer) {
    if (maxHandles > kFsMaxHandles) maxHandles = kFsMaxHandles;
    if (maxHandles < 0) maxHandles = 0;
    vyFileTableInit(maxHandles);
    Work = work;
    if (work != nullptr) {
        std::memset(work, 0, sizeof *work);
        work->maxHandles = static_cast<uint32_t>(maxHandles);
        work->dirBuffer = dirBuffer;
        work->handles = work->handleArray;
        work->flags[0] = 1;
        for (FsHandle& h : work->handleArray)
            ResetHandle(h);
    }
    if (dirBuffer != nullptr && dirEntries >= 0) {
        std::memset(dirBuffer, 0, 16 + 44 * static_cast<size_t>(dirEntries));
        std::memcpy(dirBuffer + 4, &dirEntries, 4);
    }
    vyChangeDirectory("\\");
    return 0;
}

int32_t FsShutdown() {
    if (Work != nullptr) {
        for (FsHandle& h : Work->handleArray) {
            // Entries are closed while the open-file table still exists; vyFileTableShutdown comes
            // after the loop.
            if (h.inUse == 1) vyFileTableClose(h.entry);
            ResetHandle(h);
        }
    }
    Work = nullptr;
    vyFileTableShutdown();
    return 0;
}

FsHandle* FsOpen(const char* name) {
    if (Work == nullptr) return nullptr;
    FsHandle* h = nullptr;
    for (uint32_t i = 0; i < Work->maxHandles; ++i) {
        if (Work->handleArray[i].inUse == 0) {
            h = &Work->handleArray[i];
            break;
        }
    }
    // The handle is found before the file is opened, so running out of handles leaves no open
    // entry without an owner.
    if (h == nullptr) return nullptr;
    FileTableEntry* entry = vyFileTableOpen(name);
    if (entry == nullptr) return nullptr;
    ResetHandle(*h);
    h->entry = entry;
    h->inUse = 1;
    h->size = vyFileTableGetSize(entry);
    // Rounds up in 64 bits, so a size near INT32_MAX does not overflow: 3000 bytes give 5047 /
    // 2048 = 2 sectors, 0 bytes give 0.
    h->sectors = static_cast<int32_t>((static_cast<int64_t>(h->size) + kSectorSize - 1) / kSectorSize);
    return h;
}

int32_t FsReadSectors(FsHandle* handle, int32_t count, void* buffer) {
    if (!IsOpen(handle) || buffer == nullptr) return -10;
    uint64_t bytes = static_cast<uint64_t>(static_cast<uint32_t>(count) & 0xFFFFFF) * kSectorSize;
    if (bytes > UINT32_MAX) bytes = UINT32_MAX;
    vyFileTableRead(handle->entry, buffer, static_cast<uint32_t>(handle->position),
                    static_cast<uint32_t>(bytes));
    // Advances by the bytes asked for, not those delivered, so a caller that needs a full read
    // compares entry->done. Reading 2 sectors of a 3000-byte file moves the position to 3000, not
    // 4096.
    int64_t position = handle->position + static_cast<int64_t>(bytes);
    handle->position = static_cast<int32_t>(position > handle->size ? handle->size : position);
    return 0;
}

int32_t FsGetSectorCount(FsHandle* handle, int32_t* out) {
    if (!IsOpen(handle)) return 0;
    if (out != nullptr) *out = handle->sectors;
    return 1;
}

void FsClose(FsHandle* handle) {
    if (handle == nullptr) return;
    if (handle->inUse == 1) vyFileTableClose(handle->entry);
    ResetHandle(*handle);
}

uint8_t* FileLoadWhole(const char* name) {
    return FileLoadWholeSized(name, nullptr);
}

uint8_t* FileLoadWholeSized(const char* name, size_t* size) {
    if (size != nullptr) *size = 0;
    FsHandle* h = FsOpen(name);
    if (h == nullptr) return nullptr;
    // A negative size becomes a huge size_t here and is refused as well.
    if (static_cast<size_t>(h->size) > kWholeFileLimit) {
        host::OutputDebugFormat("FileLoadWhole: %s is larger than %zu bytes; it is ignored\n", name,
                                kWholeFileLimit);
        FsClose(h);
        return nullptr;
    }
    int32_t sectors = 0;
    FsGetSectorCount(h, &sectors);
    auto* buffer = static_cast<uint8_t*>(SysMalloc(static_cast<size_t>(sectors) * kSectorSize + 8));
    if (buffer == nullptr) {
        FsClose(h);
        return nullptr;
    }
    if (FsReadSectors(h, sectors, buffer) != 0 || h->entry->done != static_cast<uint32_t>(h->size)) {
        FsClose(h);
        SysFree(buffer);
        return nullptr;
    }
    // Taken before FsClose, which zeroes the handle's size.
    const size_t bytes = static_cast<size_t>(h->size);
    // For 3000 bytes the buffer holds 4104 and the last 1104 are cleared; at least 8 zero bytes
    // follow even a file that fills its last sector.
    std::memset(buffer + bytes, 0, static_cast<size_t>(sectors) * kSectorSize + 8 - bytes);
    if (size != nullptr) *size = bytes;
    FsClose(h);
    return buffer;
}

void FileFreeWhole(uint8_t* buffer) {
    SysFree(buffer);
}

void ChunkIteratorInit(ChunkIterator* it, const uint8_t* block, size_t size) {
    if (it == nullptr) return;
    it->start = block;
    it->current = block;
    it->end = block == nullptr ? nullptr : block + size;
}

const uint8_t* ChunkIteratorNext(ChunkIterator* it) {
    if (it == nullptr || it->current == nullptr) return nullptr;
    size_t left = static_cast<size_t>(it->end - it->current);
    if (left < 8) return nullptr;
    const uint8_t* chunk = it->current;
    uint32_t length = static_cast<uint32_t>(chunk[4]) | chunk[5] << 8 | chunk[6] << 16 |
                      static_cast<uint32_t>(chunk[7]) << 24;
    // left is at least 8 here, so the subtraction cannot wrap. With 24 bytes left a length of 16
    // is accepted and 17 refused; a refusal leaves current in place, so later calls return null
    // again.
    if (length > left - 8) return nullptr;
    it->current = chunk + 8 + length;
    return chunk;
}
