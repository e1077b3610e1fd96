/*
 * Works out one folder path from the environment, the password database and a small settings text,
 * returning an empty string when no source gives a usable one. DocumentsFolder tries its sources
 * in turn and stops at the first path found. FromUserDirs does the file reading, while
 * DocumentsFolderFromUserDirs only parses text and touches neither environment nor disk. Nothing
 * is cached between calls.
 */
#include "host/documents.h"

#include "host/fileio.h"

#include <cstdint>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace host {
namespace {

// An unset variable and an empty one both come back empty, so callers test only for emptiness.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // getpwuid's storage may be overwritten by a later call; the path is copied into the result at
    // once.
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return std::string();
}

std::string TrimTrailingSlashes(std::string path) {
    // Stopping at one character keeps the root "/" whole; "/home/a//" becomes "/home/a".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// user-dirs.dirs is a few lines; anything larger is not one.
constexpr size_t kUserDirsLimit = 64 * 1024;

// The documents folder named by $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs).
std::string FromUserDirs(const std::string& home) {
    std::string config = Env("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME counts as unset.
    if (config.empty() || config[0] != '/') {
        if (home.empty()) return std::string();
        config = home + "/.config";
    }
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(config + "/user-dirs.dirs", bytes, kUserDirsLimit) != ReadResult::kOk)
        return std::string();
    return DocumentsFolderFromUserDirs(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), home);
}

} // namespace

std::string DocumentsFolderFromUserDirs(std::string_view text, const std::string& home) {
    const std::string_view key = "XDG_DOCUMENTS_DIR=";
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.substr(0, key.size()) != key) continue;
        std::string value(line.substr(key.size()));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // With home "/home/a", the value "$HOME/Docs/" becomes "/home/a/Docs/" here and
        // "/home/a/Docs" after trimming.
        if (value.compare(0, 5, "$HOME") == 0) {
            if (home.empty()) return std::string();
            value = home + value.substr(5);
        }
        // The first matching line settles the result: an unusable value ends the search.
        if (!value.empty() && value[0] == '/') return TrimTrailingSlashes(value);
        return std::string();
    }
    return std::string();
}

std::string DocumentsFolder() {
    const std::string override = Env("BRAKMOOR_HOME");
    if (!override.empty()) return TrimTrailingSlashes(override);
    const std::string xdg = Env("XDG_DOCUMENTS_DIR");
    if (!xdg.empty() && xdg[0] == '/') return TrimTrailingSlashes(xdg);
    const std::string home = HomeFolder();
    // Even with an empty home this can succeed, through an absolute XDG_CONFIG_HOME and an
    // absolute value.
    const std::string fromFile = FromUserDirs(home);
    if (!fromFile.empty()) return fromFile;
    if (home.empty()) return std::string();
    return TrimTrailingSlashes(home) + "/Documents";
}

} // namespace host
