/*
 * Keeps named integers in one map that is created on first use.
 */
#include "render/namedvalues.h"

#include <map>
#include <string>

namespace {

std::map<std::string, int>& NamedValues() {
    static std::map<std::string, int> values;
    return values;
}

} // namespace

int GetNamedValue(const char* key) {
    if (key == nullptr) return 0;
    // Indexing, unlike find, inserts the missing key.
    return NamedValues()[key];
}

void SetNamedValue(const char* key, int value) {
    if (key == nullptr) return;
    NamedValues()[key] = value;
}
