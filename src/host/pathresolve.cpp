#include "host/pathresolve.h"

#include "host/debuglog.h"
#include "host/fileio.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace host {

namespace {

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// A folder's entries by their lower-case ASCII spelling, each with the first of its spellings in byte
// order, as last read; read again when the folder's change time or identity differs (an entry made,
// removed or renamed in it changes the time).
struct FolderListing {
    dev_t device = 0;
    ino_t inode = 0;
    timespec changed{};
    std::unordered_map<std::string, std::string> byFolded;
};
// Seconds after its last change from which a folder's listing is kept.
constexpr time_t kSettledSeconds = 2;
std::mutex g_listingsLock;
std::unordered_map<std::string, FolderListing> g_listings;

std::string FoldedKey(const char* name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The on-disk spelling of `name` inside `folder`, or empty when no entry matches ignoring case.
std::string FindFolded(const std::string& folder, const std::string& name) {
    const std::string where = folder.empty() ? "." : folder;
    struct stat st;
    if (::stat(where.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    std::lock_guard<std::mutex> hold(g_listingsLock);
    FolderListing& listing = g_listings[where];
    if (listing.device != st.st_dev || listing.inode != st.st_ino || !SameTime(listing.changed, st.st_mtim)) {
        DIR* dir = ::opendir(where.c_str());
        if (dir == nullptr) {
            g_listings.erase(where);
            return {};
        }
        listing.byFolded.clear();
        while (dirent* e = ::readdir(dir)) {
            std::string& best = listing.byFolded[FoldedKey(e->d_name)];
            if (best.empty() || best.compare(e->d_name) > 0) best = e->d_name;
        }
        ::closedir(dir);
        listing.device = st.st_dev;
        listing.inode = st.st_ino;
        listing.changed = st.st_mtim;
        // A folder changed within the file system's clock step may change again under the same time:
        // its listing is not kept.
        timespec now{};
        if (::clock_gettime(CLOCK_REALTIME, &now) != 0 || now.tv_sec - st.st_mtim.tv_sec < kSettledSeconds)
            listing.changed = timespec{};
    }
    const auto found = listing.byFolded.find(FoldedKey(name.c_str()));
    return found == listing.byFolded.end() ? std::string() : found->second;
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
