#include "orv/UserFolders.h"

#include <cstdlib>

std::string GetDocumentsFolder() {
    for (const char* name : {"BRAKMOOR_HOME", "XDG_DOCUMENTS_DIR"}) {
        const char* v = std::getenv(name);
        if (v != nullptr && v[0] != '\0') {
            std::string s(v);
            while (s.size() > 1 && s.back() == '/') s.pop_back();
            return s;
        }
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/Documents";
}
