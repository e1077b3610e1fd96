// Feeds arbitrary bytes to the boss bundle loader as the Q-407 mk2 and KESSIK battles read their
// bundles: parse, the checks of the offsets they read, the model copies and their buffers, then the
// release.
#include "bosses/bossbundle.h"
#include "bosses/kessikbattle.h"
#include "bosses/q407mk2.h"
#include "content/kessikbundle.h"
#include "quiet.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (BossBundleConvert(data, size, Q407Mk2BundleLayout())) {
        for (uint32_t at : kQ407Mk2PartModelAt)
            (void)BossBundleModel(at);
    }
    BossBundleFreeModels();
    if (BossBundleConvert(data, size, KessikBundleLayout())) {
        for (uint32_t at : kKessikHandModelAt)
            (void)BossBundleModel(at);
    }
    BossBundleFreeModels();
    return 0;
}
