#include "host/pathresolve.h"

#include "host/debuglog.h"
#include "host/fileio.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace host {

namespace {

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The on-disk spelling of `name` inside `folder`, or empty when no entry matches ignoring case.
std::string FindFolded(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return {};
    std::string best;
    while (dirent* e = ::readdir(dir)) {
        if (::strcasecmp(e->d_name, name.c_str()) != 0) continue;
        if (best.empty() || best.compare(e->d_name) > 0) best = e->d_name;
    }
    ::closedir(dir);
    return best;
}

} // namespace

bool ResolvePath(std::string_view gamePath, std::string& out) {
    out.clear();
    if (gamePath.empty() || gamePath.size() >= PATH_MAX) return false;

    std::vector<std::string> parts;
    std::string part;
    bool absolute = gamePath[0] == '/' || gamePath[0] == '\\';
    for (char c : gamePath) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    bool trailing = gamePath.back() == '/' || gamePath.back() == '\\';

    std::string path = absolute ? "/" : "";
    bool searching = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        std::string folder = path.empty() ? "." : path;
        std::string candidate = path + p;
        if (searching && p != "." && p != ".." && !Exists(candidate)) {
            std::string found = FindFolded(folder, p);
            if (found.empty()) {
                searching = false;
            } else {
                candidate = path + found;
            }
        }
        path = candidate;
        if (i + 1 < parts.size() || trailing) path += '/';
    }
    if (path.empty()) path.push_back(absolute ? '/' : '.');
    if (path.size() >= PATH_MAX) return false;
    out = std::move(path);
    return true;
}

std::FILE* OpenResolved(std::string_view gamePath, const char* mode) {
    std::string path;
    if (!ResolvePath(gamePath, path) || mode == nullptr) return nullptr;
    const bool update = std::strchr(mode, '+') != nullptr;
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (mode[0]) {
    case 'r':
        flags |= update ? O_RDWR : O_RDONLY;
        break;
    case 'w':
        flags |= (update ? O_RDWR : O_WRONLY) | O_CREAT;
        break;
    case 'a':
        flags |= (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        break;
    default:
        return nullptr;
    }
    // Opened without blocking and without truncating: a FIFO or a device in the file's place is refused
    // before it can stall the game or be written to.
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        if (!IsAbsence(errno))
            OutputDebugFormat("OpenResolved: %s cannot be opened (%s); it is ignored\n", path.c_str(),
                              std::strerror(errno));
        return nullptr;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        OutputDebugFormat("OpenResolved: %s is not a regular file; it is ignored\n", path.c_str());
        return nullptr;
    }
    if (::fcntl(fd, F_SETFL, flags & O_APPEND) != 0 || (mode[0] == 'w' && ::ftruncate(fd, 0) != 0)) {
        const int error = errno;
        ::close(fd);
        OutputDebugFormat("OpenResolved: %s cannot be opened (%s); it is ignored\n", path.c_str(),
                          std::strerror(error));
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, mode);
    if (f == nullptr) ::close(fd);
    return f;
}

} // namespace host
