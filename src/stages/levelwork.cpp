#include "host/random.h"
#include "stages/drummetfence.h"
#include "stages/kaldreth.h"
#include "stages/levelstate.h"
#include "stages/thimbraywork.h"
#include "stages/tolvisk.h"
#include "task.h"

#include <new>

namespace {

constexpr int32_t kTolviskLevel = 1;

// One storage, two views: only the view of the level being played is live.
union StageLevelWork {
    TolviskLevelWork tolvisk;
    ThimbrayLevelWork thimbray;
    constexpr StageLevelWork() : tolvisk() {}
};
constinit StageLevelWork g_storage;

} // namespace

int32_t Level6SavedTiltX = 0, Level6SavedTiltZ = 0;

TolviskLevelWork& TolviskWork = g_storage.tolvisk;
ThimbrayLevelWork& ThimbrayWork = g_storage.thimbray;

void ResetStageLevelWork(int32_t level) {
    KaldrethMagmaWork = nullptr; // no stage starts with another master's magma record
    ResetRubberFences();         // nor counting the fences of a task pool that was cleared
    if (level == kTolviskLevel)
        new (&g_storage.tolvisk) TolviskLevelWork();
    else
        new (&g_storage.thimbray) ThimbrayLevelWork();
}

int32_t* GetThimbrayBrokenFlag(int32_t id) {
    if (id < 0 || id >= kThimbrayBreakIds) return nullptr;
    return &ThimbrayWork.broken[id];
}

float StageRandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
