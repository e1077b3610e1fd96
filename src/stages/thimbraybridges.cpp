#include "stages/thimbraybridges.h"

#include "content/bridgeart.h"
#include "enemies/hangingbridge.h"
#include "task.h"

namespace {

enum : int32_t { FirstPlankTable = 0, SecondPlankTable = 1 };

void UsePlankTable(Task* task, int32_t table) {
    task->work->user1.p = const_cast<BridgeDesc*>(GetThimbrayBridgeDesc(table));
}

} // namespace

void InitHangingBridge(Task* task) {
    UsePlankTable(task, FirstPlankTable);
    InitSegmentedLandObject(task);
}
