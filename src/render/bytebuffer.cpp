/*
 * Grows a byte buffer on the C heap and fills one from a file. Append reserves room, then copies
 * at the end pointer; ReadWholeFile loads the file into a temporary vector and appends it in one
 * go. Growth can move the storage, so pointers taken earlier may dangle after an append.
 */
#include "render/bytebuffer.h"

#include "host/fileio.h"
#include "render/pathops.h"

#include <cstdlib>
#include <cstring>
#include <vector>

bool ByteBuffer::Reserve(size_t n) {
    size_t used = Size();
    if (data != nullptr && capacity >= used + n) return true;
    if (data == nullptr) {
        size_t cap = n <= 512 ? 512 : 2 * n;
        data = static_cast<uint8_t*>(std::malloc(cap));
        if (data == nullptr) {
            read = end = nullptr;
            capacity = 0;
            return false;
        }
        capacity = cap;
        read = end = data;
        return true;
    }
    size_t cap = 2 * (used + n);
    auto* grown = static_cast<uint8_t*>(std::realloc(data, cap));
    if (grown == nullptr) {
        // A failed realloc leaves the old block valid, so a fresh block and a copy are tried; the
        // old one is freed either way.
        grown = static_cast<uint8_t*>(std::malloc(cap));
        if (grown != nullptr) std::memcpy(grown, data, used);
        std::free(data);
        if (grown == nullptr) {
            data = read = end = nullptr;
            capacity = 0;
            return false;
        }
    }
    data = read = grown;
    end = data + used;
    capacity = cap;
    return true;
}

// Length 0 counts as failure, which is why ReadWholeFile tests for an empty file first.
bool ByteBuffer::Append(const void* bytes, size_t length) {
    if (length == 0 || !Reserve(length)) return false;
    std::memcpy(end, bytes, length);
    end += length;
    return true;
}

void DeleteByteBuffer(ByteBuffer** holder) {
    if (holder == nullptr || *holder == nullptr) return;
    std::free((*holder)->data);
    delete *holder;
    *holder = nullptr;
}

bool ReadWholeFile(ByteBuffer** holder, const std::string& path, size_t limit) {
    if (holder == nullptr || path.empty()) return false;
    // The caller's former buffer is gone even if the read then fails.
    DeleteByteBuffer(holder);
    *holder = new ByteBuffer();
    std::vector<uint8_t> bytes;
    if (host::ReadFileBytes(NormalizePath(path), bytes, limit) != host::ReadResult::kOk) return false;
    // A failed growth leaves part of the file: reported as a failure, not as the whole file.
    return bytes.empty() || (*holder)->Append(bytes.data(), bytes.size());
}
