// Garden save file bytes: the check and the repair pass of the load. The input is taken as it stands and,
// so that the repair is reached, once more sealed; a taken block must hold nothing left to repair.
#include "garden/gardenfile.h"
#include "garden/gardendata.h"
#include "quiet.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GardenData scratch;
    if (al_acceptgardenbytes(data, size, &scratch) == 1 && al_repairgardendata(&scratch) != 0)
        __builtin_trap();
    static GardenData sealed;
    std::memset(sealed.bytes, 0, kGardenDataSize);
    std::memcpy(sealed.bytes, data, size < kGardenDataSize ? size : kGardenDataSize);
    al_sealgardenblock(&sealed);
    if (al_verifygardencheck(&sealed) != 1) __builtin_trap();
    if (al_acceptgardenbytes(sealed.bytes, kGardenDataSize, &scratch) != 1) __builtin_trap();
    if (al_repairgardendata(&scratch) != 0) __builtin_trap();
    return 0;
}
