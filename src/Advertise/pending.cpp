// Temporary bodies for front-end calls whose module is not built yet.
#include "Advertise/savedata.h"

#include <cstring>

void InitSaveData() {
    SaveData& s = GetSaveData();
    std::memset(&s, 0, sizeof s);
    StampSaveCrc(s);
}

void PackSaveData() { StampSaveCrc(GetSaveData()); }
