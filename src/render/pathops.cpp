#include "render/pathops.h"

#include "host/pathresolve.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

std::string NormalizePathString(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        bool sep = c == '/' || c == '\\';
        if (sep && !out.empty() && out.back() == '\\') continue;
        out += sep ? '\\' : c;
    }
    return out;
}

std::string NormalizePath(const std::string& path) { return NormalizePathString(path); }

void ChangeDirectoryPath(const std::string& path) {
    std::string resolved;
    if (path.empty() || !host::ResolvePath(NormalizePath(path), resolved)) return;
    if (::chdir(resolved.c_str()) != 0) return;
}

int32_t GetPathKindBits(const std::string& path) {
    std::string resolved;
    if (path.empty() || !host::ResolvePath(NormalizePath(path), resolved)) return -1;
    struct stat st;
    if (::stat(resolved.c_str(), &st) != 0) return -1;
    int32_t bits = S_ISDIR(st.st_mode) ? 2 : 0;
    size_t slash = resolved.find_last_of('/');
    std::string name = slash == std::string::npos ? resolved : resolved.substr(slash + 1);
    if (name.size() > 1 && name[0] == '.' && name != "..") bits |= 4;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) bits |= 16;
    // "Normal" is only reported for a file with no other attribute.
    if (bits == 0) bits = 8;
    return bits;
}

bool MakeDirectoryPath(const std::string& path) {
    std::string resolved;
    if (path.empty() || !host::ResolvePath(NormalizePath(path), resolved)) return false;
    return ::mkdir(resolved.c_str(), 0755) == 0;
}

std::string GetProgramFolderStub() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    std::string full(buffer, static_cast<size_t>(n));
    size_t slash = full.find_last_of('/');
    return slash == std::string::npos ? std::string() : full.substr(0, slash);
}
