// Garden message files: the offset table check, then every message read and expanded.
#include "garden/message.h"
#include "quiet.h"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    const int32_t count = al_parsemessagefile(bytes.data(), bytes.size());
    // A negative count ends the input here; zero goes on and reads no message.
    if (count < 0) return 0;
    PomiMessageFile file{bytes.data(), static_cast<uint32_t>(bytes.size()), count};
    char out[256];
    for (int32_t i = 0; i < count; ++i) {
        const char* message = al_getmessage(&file, i);
        if (message == nullptr) __builtin_trap();
        // The returned length leaves out the terminator: with 256 bytes, 255 passes and 256 traps.
        // Comparing it with strlen also catches a zero byte written inside the text.
        const int32_t n = al_expandmessage(out, sizeof out, message, &file);
        if (n < 0 || static_cast<size_t>(n) >= sizeof out || std::strlen(out) != static_cast<size_t>(n))
            __builtin_trap();
    }
    return 0;
}
