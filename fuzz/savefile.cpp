// Save images: any 1408 bytes are checked and unpacked field by field, and what is unpacked packs back to
// the same bytes; ReadSaveFile takes only images of that size whose check word matches.
#include "Advertise/savedata.h"
#include "quiet.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size != kSaveDataSize) return 0;
    uint8_t image[kSaveDataSize];
    std::memcpy(image, data, size);
    (void)SaveBytesCheckOut(image);
    SaveData record;
    SaveDataFromBytes(image, record);
    uint8_t again[kSaveDataSize];
    SaveDataToBytes(record, again);
    if (std::memcmp(image, again, kSaveDataSize) != 0) __builtin_trap();
    return 0;
}
