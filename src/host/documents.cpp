#include "host/documents.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace host {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return std::string();
}

std::string TrimTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Reads XDG_DOCUMENTS_DIR="..." from user-dirs.dirs; "$HOME" at its start stands for the home folder.
std::string FromUserDirs(const std::string& home) {
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') {
        if (home.empty()) return std::string();
        config = home + "/.config";
    }
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.compare(0, 5, "$HOME") == 0) {
            if (home.empty()) return std::string();
            value = home + value.substr(5);
        }
        if (!value.empty() && value[0] == '/') return TrimTrailingSlashes(value);
        return std::string();
    }
    return std::string();
}

} // namespace

std::string DocumentsFolder() {
    const std::string override = Env("BRAKMOOR_HOME");
    if (!override.empty()) return TrimTrailingSlashes(override);
    const std::string xdg = Env("XDG_DOCUMENTS_DIR");
    if (!xdg.empty() && xdg[0] == '/') return TrimTrailingSlashes(xdg);
    const std::string home = HomeFolder();
    const std::string fromFile = FromUserDirs(home);
    if (!fromFile.empty()) return fromFile;
    if (home.empty()) return std::string();
    return TrimTrailingSlashes(home) + "/Documents";
}

} // namespace host
