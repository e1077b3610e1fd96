// Feeds arbitrary bytes to the boss bundle loader as the Q-407 mk2 battle reads its bundle: parse, the
// checks of the offsets it reads, the model copies and their buffers, then the release.
#include "bosses/bossbundle.h"
#include "bosses/q407mk2.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (BossBundleConvert(data, size, Q407Mk2BundleLayout())) {
        for (uint32_t at : kQ407Mk2PartModelAt)
            (void)BossBundleModel(at);
    }
    BossBundleFreeModels();
    return 0;
}
