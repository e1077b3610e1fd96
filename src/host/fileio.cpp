#include "host/fileio.h"

#include "host/debuglog.h"
#include "host/pathresolve.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

// The part every temporary name adds to the file's own name; mkostemp fills in the six X.
constexpr const char* kTempMark = ".tmp-";
constexpr const char* kTempTemplate = ".tmp-XXXXXX";
// The fixed temporary name earlier builds used.
constexpr const char* kOldTempMark = ".tmp";

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool WriteAll(int fd, const uint8_t* p, size_t left) {
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool WriteFailed(const std::string& path, const char* step, int error) {
    OutputDebugFormat("WriteFileAtomic: %s: %s failed (%s); the old file is kept\n", path.c_str(), step,
                      std::strerror(error));
    return false;
}

} // namespace

bool IsAbsence(int error) {
    return error == ENOENT || error == ENOTDIR;
}

namespace {

// Opens the regular file at a game path for reading, refusing anything else and anything larger than
// `limit` bytes; every refusal but a missing file is named on the debug log under `who`. On Ok, `fd` is
// open and `size` holds the file's size now.
ReadResult OpenRegular(const char* who, std::string_view gamePath, size_t limit, std::string& path, int& fd,
                       size_t& size) {
    fd = -1;
    size = 0;
    if (!ResolvePath(gamePath, path)) return ReadResult::kMissing;
    // Opened without blocking: a FIFO or a device in the file's place must not stall the caller.
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (opened < 0) {
        if (IsAbsence(errno)) return ReadResult::kMissing;
        OutputDebugFormat("%s: %s cannot be opened (%s); it is ignored\n", who, path.c_str(),
                          std::strerror(errno));
        return ReadResult::kUnreadable;
    }
    struct stat st;
    if (::fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(opened);
        OutputDebugFormat("%s: %s is not a regular file; it is ignored\n", who, path.c_str());
        return ReadResult::kNotAFile;
    }
    if (static_cast<uint64_t>(st.st_size) > limit) {
        ::close(opened);
        OutputDebugFormat("%s: %s is larger than %zu bytes; it is ignored\n", who, path.c_str(), limit);
        return ReadResult::kTooLarge;
    }
    fd = opened;
    size = static_cast<size_t>(st.st_size);
    return ReadResult::kOk;
}

} // namespace

ReadResult ReadFileBytes(std::string_view gamePath, std::vector<uint8_t>& out, size_t limit) {
    out.clear();
    std::string path;
    int fd = -1;
    size_t size = 0;
    const ReadResult opened = OpenRegular("ReadFileBytes", gamePath, limit, path, fd, size);
    if (opened != ReadResult::kOk) return opened;
    // Read to the end rather than trusting the size: the file may change under us. (Room for the size
    // it has now is made at once, so a large file is not copied again at every doubling.)
    out.reserve(size);
    uint8_t chunk[4096];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            OutputDebugFormat("ReadFileBytes: reading %s failed (%s)\n", path.c_str(), std::strerror(errno));
            ::close(fd);
            out.clear();
            return ReadResult::kError;
        }
        if (n == 0) break;
        if (out.size() + static_cast<size_t>(n) > limit) {
            ::close(fd);
            out.clear();
            OutputDebugFormat("ReadFileBytes: %s grew past %zu bytes; it is ignored\n", path.c_str(), limit);
            return ReadResult::kTooLarge;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return ReadResult::kOk;
}

ReadOnlyFile::~ReadOnlyFile() {
    Close();
}

ReadResult ReadOnlyFile::Open(std::string_view gamePath, size_t limit) {
    Close();
    std::string path;
    const ReadResult opened = OpenRegular("ReadOnlyFile", gamePath, limit, path, fd_, size_);
    if (opened == ReadResult::kOk) path_ = path;
    return opened;
}

void ReadOnlyFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
    path_.clear();
}

bool ReadOnlyFile::ReadAt(size_t offset, void* buffer, size_t count) const {
    if (fd_ < 0 || buffer == nullptr || offset > size_ || count > size_ - offset) return false;
    auto* p = static_cast<uint8_t*>(buffer);
    while (count > 0) {
        const ssize_t n = ::pread(fd_, p, count, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The file shrank or failed under us: the caller treats the range as absent.
            if (n < 0)
                OutputDebugFormat("ReadOnlyFile: reading %s failed (%s)\n", path_.c_str(),
                                  std::strerror(errno));
            return false;
        }
        p += n;
        offset += static_cast<size_t>(n);
        count -= static_cast<size_t>(n);
    }
    return true;
}

bool WriteFileAtomic(std::string_view gamePath, const void* data, size_t size) {
    std::string path;
    if (!ResolvePath(gamePath, path)) {
        OutputDebugFormat("WriteFileAtomic: no usable path for %.*s\n", static_cast<int>(gamePath.size()),
                          gamePath.data());
        return false;
    }
    std::string temp = path + kTempTemplate;
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return WriteFailed(path, "creating the temporary file", errno);
    // The new file keeps the permissions of the one it replaces.
    struct stat old;
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    const char* step = nullptr;
    int error = 0;
    if (!WriteAll(fd, static_cast<const uint8_t*>(data), size)) {
        step = "writing";
        error = errno;
    } else if (::fsync(fd) != 0) {
        step = "syncing";
        error = errno;
    }
    if (::close(fd) != 0 && step == nullptr) {
        step = "closing";
        error = errno;
    }
    if (step == nullptr && ::rename(temp.c_str(), path.c_str()) != 0) {
        step = "renaming the temporary file";
        error = errno;
    }
    if (step != nullptr) {
        ::unlink(temp.c_str());
        return WriteFailed(path, step, error);
    }
    // Make the rename itself durable; the new contents are in place either way.
    const std::string folder = FolderOf(path);
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0 || ::fsync(dfd) != 0) {
        const int e = errno;
        if (dfd >= 0) ::close(dfd);
        OutputDebugFormat("WriteFileAtomic: %s: syncing the folder failed (%s)\n", path.c_str(),
                          std::strerror(e));
        return false;
    }
    ::close(dfd);
    return true;
}

int RemoveStaleTemporaries(std::string_view gameFolder, const char* namePattern) {
    std::string folder;
    if (namePattern == nullptr || !ResolvePath(gameFolder, folder)) return 0;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return 0;
    const std::string fresh = std::string(namePattern) + kTempMark + "??????";
    const std::string old = std::string(namePattern) + kOldTempMark;
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (::fnmatch(fresh.c_str(), e->d_name, FNM_PERIOD | FNM_CASEFOLD) != 0 &&
            ::fnmatch(old.c_str(), e->d_name, FNM_PERIOD | FNM_CASEFOLD) != 0)
            continue;
        const std::string full = folder + "/" + e->d_name;
        struct stat st;
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(full.c_str()) == 0) {
            OutputDebugFormat("Removed %s, left by an interrupted write\n", full.c_str());
            ++removed;
        }
    }
    ::closedir(dir);
    return removed;
}

bool FileExists(std::string_view gamePath) {
    std::string path;
    struct stat st;
    return ResolvePath(gamePath, path) && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PathPresent(std::string_view gamePath) {
    std::string path;
    struct stat st;
    return ResolvePath(gamePath, path) && ::lstat(path.c_str(), &st) == 0;
}

bool MakeFolders(std::string_view gamePath) {
    std::string path;
    if (!ResolvePath(gamePath, path)) return false;
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != '/') continue;
        std::string prefix = path.substr(0, i);
        struct stat st;
        if (::stat(prefix.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return false;
            continue;
        }
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

} // namespace host
