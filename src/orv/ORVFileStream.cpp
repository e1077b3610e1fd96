#include "orv/ORVFileStream.h"

#include "host/pathresolve.h"
#include "render/pathops.h"

#include <cstdio>
#include <cstdlib>

ORVFileStream::~ORVFileStream() {
    std::free(data_);
}

bool ORVFileStream::Load(const std::string& path) {
    std::FILE* f = host::OpenResolved(NormalizePath(path), "rb");
    if (f == nullptr) return false;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::rewind(f);
    std::free(data_);
    data_ = nullptr;
    size_ = 0;
    bool ok = size >= 0 && size <= INT32_MAX;
    if (ok) {
        data_ = static_cast<uint8_t*>(std::malloc(size == 0 ? 1 : static_cast<size_t>(size)));
        ok = data_ != nullptr &&
             std::fread(data_, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
    }
    std::fclose(f);
    if (!ok) {
        // A failed read leaves no half-filled buffer behind.
        std::free(data_);
        data_ = nullptr;
        return false;
    }
    size_ = static_cast<uint32_t>(size);
    return true;
}
