// Camera layout images: the parser must stay inside the image whatever its count says.
#include "stageload.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CamFile* file = ParseCamFile(data, size);
    if (file != nullptr) {
        volatile float sum = 0.0f;
        for (uint32_t i = 0; i < file->count; ++i)
            sum = sum + file->entries[i].halfZ + file->entries[i].modeData[31];
        FreeCamFile(file);
    }
    return 0;
}
