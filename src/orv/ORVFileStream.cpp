/*
 * Reads a whole file through the host layer into a local buffer and moves it in only on success;
 * the read's result then decides whether the older bytes survive.
 */
#include "orv/ORVFileStream.h"

#include "host/fileio.h"
#include "render/pathops.h"

#include <cstdint>

bool ORVFileStream::Load(const std::string& path, size_t limit) {
    std::vector<uint8_t> bytes;
    // The size must fit the 32-bit size the stream reports.
    const size_t bound = limit < UINT32_MAX ? limit : UINT32_MAX;
    const host::ReadResult result = host::ReadFileBytes(NormalizePath(path), bytes, bound);
    // Set on every load, so a later success clears an earlier miss.
    missing_ = result == host::ReadResult::kMissing;
    switch (result) {
    case host::ReadResult::kOk:
        data_ = std::move(bytes);
        return true;
    case host::ReadResult::kTooLarge:
    case host::ReadResult::kError:
        data_.clear();
        return false;
    case host::ReadResult::kMissing:
    case host::ReadResult::kUnreadable:
    case host::ReadResult::kNotAFile:
        break;
    }
    return false;
}
