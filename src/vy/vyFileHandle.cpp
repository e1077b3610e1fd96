/*
 * Wraps one C library FILE so that it is closed with the object. The FILE pointer sits in a heap
 * cell that lives from constructor to destructor, so the methods dereference the cell unchecked,
 * and a null inside it means no file is open. Opening again closes the previous file first, so a
 * handle holds at most one.
 */
#include "vy/vyFileHandle.h"

#include "host/pathresolve.h"
#include "vy/vy_file.h"

namespace {
const char* const kModes[5] = {"wb+", "rb", "wb", "ab+", "rb+"};
}

vyFileHandle::vyFileHandle() : cell_(new std::FILE*(nullptr)) {}

vyFileHandle::~vyFileHandle() {
    Close();
    delete cell_;
    path_.clear();
}

bool vyFileHandle::Open(const std::string& path, int32_t mode) {
    path_ = path;
    // Runs before the mode check, so a mode outside 0..4 still closes the file held until then.
    Close();
    if (mode < 0 || mode > 4) return false;
    *cell_ = host::OpenResolved(path, kModes[mode]);
    return *cell_ != nullptr;
}

bool vyFileHandle::OpenFile(const std::string& path, int32_t mode) {
    return Open(GameOpenPath(path), mode);
}

void vyFileHandle::Close() {
    if (*cell_ != nullptr) std::fclose(*cell_);
    *cell_ = nullptr;
}

int32_t vyFileHandle::GetSize() {
    std::FILE* f = *cell_;
    if (f == nullptr) return -1;
    const long position = std::ftell(f);
    if (position < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(f);
    std::fseek(f, position, SEEK_SET);
    // The result is 32-bit, so a size above 2147483647 bytes is answered as unreadable.
    if (size < 0 || size > INT32_MAX) return -1;
    return static_cast<int32_t>(size);
}

bool vyFileHandle::Seek(int32_t offset, int32_t origin) {
    if (*cell_ == nullptr) return false;
    const int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
    return std::fseek(*cell_, offset, whence) == 0;
}

bool vyFileHandle::Read(void* buffer, uint32_t count, uint32_t* transferred) {
    if (*cell_ == nullptr) return false;
    // A null buffer moves nothing: the count becomes 0 and the call still succeeds.
    const size_t n = buffer != nullptr ? std::fread(buffer, 1, count, *cell_) : 0;
    if (transferred != nullptr) *transferred = static_cast<uint32_t>(n);
    return true;
}

bool vyFileHandle::Write(const void* buffer, uint32_t count, uint32_t* transferred) {
    if (*cell_ == nullptr) return false;
    const size_t n = buffer != nullptr ? std::fwrite(buffer, 1, count, *cell_) : 0;
    if (transferred != nullptr) *transferred = static_cast<uint32_t>(n);
    return true;
}

bool vyFileHandle::IsOpen() const {
    return *cell_ != nullptr;
}

const std::string& vyFileHandle::Path() const {
    return path_;
}
