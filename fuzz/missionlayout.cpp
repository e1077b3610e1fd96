// Mission layout images: the first two bytes give the length of the placement file, the parameter file
// follows it. The status table must hold only entries that both files have, whatever the count says.
#include "Advertise/missionlayout.h"
#include "quiet.h"
#include "setmanager.h"
#include "stageload.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t split = std::min<size_t>(static_cast<size_t>(data[0] | data[1] << 8), size - 2);
    const uint8_t* set = data + 2;
    const uint8_t* prm = set + split;
    LoadMissionFileImages(set, split, prm, size - 2 - split);
    volatile float sum = 0.0f;
    for (int32_t i = 0; i < GetMissionSetCount(); ++i) {
        const SetStatus* s = GetMissionSetStatus(i);
        const uint8_t* p = GetMissionEntryParams(s);
        sum = sum + s->entry->position.x + static_cast<float>(p[kMissionParamSize - 1]);
        (void)GetReferencedTask(static_cast<uint16_t>(p[MissionParamByte8] << 8 | p[MissionParamRefLow]));
    }
    ReleaseMissionLayout();
    return 0;
}
