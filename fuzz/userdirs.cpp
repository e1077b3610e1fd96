// user-dirs.dirs text: the documents folder it names is absolute (or nothing), with or without a home
// folder to stand for "$HOME".
#include "host/documents.h"
#include "quiet.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& home : {std::string(), std::string("/home/player")}) {
        const std::string folder = host::DocumentsFolderFromUserDirs(text, home);
        if (!folder.empty() && folder[0] != '/') __builtin_trap();
    }
    return 0;
}
