// Object layout images: the parser must stay inside the image whatever its count says.
#include "quiet.h"
#include "stageload.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetFile* file = ParseSetFile(data, size);
    if (file != nullptr) {
        volatile float sum = 0.0f;
        for (uint32_t i = 0; i < file->count; ++i)
            sum = sum + file->entries[i].position.x;
        FreeSetFile(file);
    }
    return 0;
}
