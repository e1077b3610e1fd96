// Feeds arbitrary bytes to the model-bundle parser.
#include "lib3d/nbbundle.h"
#include "quiet.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NbBundlePtr bundle = ParseNbBundle(data, size);
    if (bundle) (void)NbBundleCount(*bundle);
    return 0;
}
