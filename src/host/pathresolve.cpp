#include "host/pathresolve.h"

#include <climits>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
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
    if (!ResolvePath(gamePath, path)) return nullptr;
    return std::fopen(path.c_str(), mode);
}

} // namespace host
