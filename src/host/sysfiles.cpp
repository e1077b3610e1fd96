/*
 * Turns the game's paths into real ones through Resolve and runs POSIX calls on the result; a path
 * that is empty or cannot be resolved ends the call early with its failure value or no effect.
 * ListFolder walks a tree by calling itself, with NormalizeSeparators shaping the stored paths and
 * CreationTime and ToLocalDateTime filling the time stamps. No state is kept here between calls;
 * ChangeDirectory alters the working directory of the whole process.
 */
#include "host/sysfiles.h"

#include "host/pathresolve.h"

#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Resolve(const std::string& path, std::string* out) {
    return !path.empty() && host::ResolvePath(path, *out);
}

// The time the file was made where the file system keeps it, else its last change.
struct timespec CreationTime(const std::string& resolved, const struct stat& st) {
    struct statx sx;
    // statx can succeed without supplying a birth time, so the returned mask has to be checked as
    // well before stx_btime is used.
    if (statx(AT_FDCWD, resolved.c_str(), 0, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME) != 0) {
        struct timespec t;
        t.tv_sec = sx.stx_btime.tv_sec;
        t.tv_nsec = sx.stx_btime.tv_nsec;
        return t;
    }
    return st.st_mtim;
}

} // namespace

bool MakeDirectory(const std::string& path) {
    std::string resolved;
    if (!Resolve(path, &resolved)) return false;
    return ::mkdir(resolved.c_str(), 0755) == 0;
}

void ChangeDirectory(const std::string& path) {
    std::string resolved;
    if (!Resolve(path, &resolved)) return;
    if (::chdir(resolved.c_str()) != 0) return;
}

std::string GetProgramFolder() {
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    // "/opt/game/run" gives "/opt/game".
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return std::string();
    const std::string full(buffer, static_cast<size_t>(n));
    const size_t slash = full.find_last_of('/');
    return slash == std::string::npos ? std::string() : full.substr(0, slash);
}

int32_t GetFileKindBits(const std::string& path) {
    std::string resolved;
    if (!Resolve(path, &resolved)) return -1;
    struct stat st;
    if (::stat(resolved.c_str(), &st) != 0) return -1;
    int32_t bits = S_ISDIR(st.st_mode) ? 2 : 0;
    const size_t slash = resolved.find_last_of('/');
    const std::string name = slash == std::string::npos ? resolved : resolved.substr(slash + 1);
    if (name.size() > 1 && name[0] == '.' && name != "..") bits |= 4;
    // Read-only means that owner, group and others all lack the write bit; the rights of the
    // running user are not consulted.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) bits |= 16;
    // 8 never combines with another bit: a hidden read-only file gives 4 | 16 = 20, a hidden
    // writable folder 2 | 4 = 6, and a plain file of mode 0644 arrives here with 0 and becomes 8.
    if (bits == 0) bits = 8;
    return bits;
}

void ToLocalDateTime(const struct timespec* fileTime, DateTimeRecord* out) {
    if (fileTime == nullptr || out == nullptr) return;
    std::tm local{};
    const std::time_t seconds = fileTime->tv_sec;
    if (localtime_r(&seconds, &local) == nullptr) return;
    out->year = static_cast<uint16_t>(local.tm_year + 1900);
    out->month = static_cast<uint16_t>(local.tm_mon + 1);
    out->dayOfWeek = static_cast<uint16_t>(local.tm_wday);
    out->day = static_cast<uint16_t>(local.tm_mday);
    out->hour = static_cast<uint16_t>(local.tm_hour);
    out->minute = static_cast<uint16_t>(local.tm_min);
    out->second = static_cast<uint16_t>(local.tm_sec);
    // Cut, not rounded: 987654321 ns gives 987.
    out->milliseconds = static_cast<uint16_t>(fileTime->tv_nsec / 1000000);
}

void ListFolder(const std::string& folder, FolderListing* listing) {
    if (listing == nullptr) return;
    const std::string normalized = NormalizeSeparators(folder);
    std::string resolved;
    if (!Resolve(normalized, &resolved)) return;
    DIR* dir = ::opendir(resolved.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string full = resolved + "/" + name;
        struct stat st;
        // An entry that cannot be examined, such as a dangling link, is left out and the listing
        // goes on.
        if (::stat(full.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            auto sub = std::make_unique<FolderEntry>();
            // Two forms of the path run side by side: `resolved` with '/' for the system calls,
            // `normalized` with '\' for what the listing stores. The recursive call resolves the
            // stored form afresh, while this folder's stream stays open until its own loop ends.
            sub->path = NormalizeSeparators(normalized + "\\" + name);
            ListFolder(sub->path, &sub->listing);
            listing->folders.push_back(std::move(sub));
        } else {
            FileEntry file;
            const struct timespec created = CreationTime(full, st);
            ToLocalDateTime(&created, &file.created);
            ToLocalDateTime(&st.st_atim, &file.accessed);
            ToLocalDateTime(&st.st_mtim, &file.written);
            file.name = name;
            listing->files.push_back(std::move(file));
        }
    }
    ::closedir(dir);
}

bool DeleteFileAtPath(const std::string& path) {
    std::string resolved;
    if (!Resolve(path, &resolved)) return false;
    return std::remove(resolved.c_str()) == 0;
}

std::string NormalizeSeparators(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        bool sep = c == '/' || c == '\\';
        // The empty test guards back() and lets a leading separator through: "//a\/b" becomes
        // "\a\b".
        if (sep && !out.empty() && out.back() == '\\') continue;
        out += sep ? '\\' : c;
    }
    return out;
}
