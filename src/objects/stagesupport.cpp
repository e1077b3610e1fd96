#include "objects/stagesupport.h"

#include <cstdint>

#include "task.h"

namespace {

constexpr int32_t kStageObjectSlots = 10;
constexpr int32_t kSupportLevel = 3;

// The stage objects that stage code registers for the others to find, cleared at every stage start.
Task* g_stageObjects[kStageObjectSlots] = {};

// The support task's block: three words, reset when the task starts.
struct SupportBlock {
    int32_t words[3];
};
SupportBlock g_support = {};
Task* g_supportTask = nullptr;

// The support task draws nothing of its own; it holds the block for the stage's lifetime.
void StageSupportDisplay(Task*) {}

void StageSupportDestructor(Task* task) {
    if (g_supportTask == task) g_supportTask = nullptr;
}

} // namespace

void ClearStageObjectTable() {
    for (Task*& slot : g_stageObjects)
        slot = nullptr;
}

void StartStageSupportTask() {
    g_support = SupportBlock{};
    Task* task = CreateTask(0, kSupportLevel, EmptyFunction);
    if (task == nullptr) return;
    task->display = StageSupportDisplay;
    task->destructor = StageSupportDestructor;
    g_supportTask = task;
}
