// The jungle field's walker path file: the records must stay inside the file whatever their offsets and
// counts say, and every point of an accepted path must be readable.
#include "fields/jungle/jdpeople.h"
#include "lib3d/types.h"
#include "quiet.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JDWalkerPath paths[kJDWalkers] = {};
    const int32_t n = JDParsePathFile(data, size, paths);
    volatile float sum = 0.0f;
    for (int32_t i = 0; i < n; ++i)
        for (int32_t k = 0; k < paths[i].count; ++k) {
            const VECTOR p = JDPathPoint(data, paths[i], k);
            sum = sum + p.x + p.y + p.z;
        }
    return 0;
}
