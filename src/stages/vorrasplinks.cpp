/*
 * Two fixed tables serve the stage: entries that the Find functions scan in order, and script
 * slots that a runner task steps each frame. The first registration empties both and creates the
 * runner; destroying the runner forgets it, so the next registration starts over. An entry is in
 * use while its owner is set, and the position searches read through that pointer, so an entry
 * must be cleared before its owner's work goes away.
 */
#include "stages/vorrasplinks.h"

#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kRunnerLevel = 3;

struct ScriptSlot {
    LinkStepRoutine routine; // null: free
    int32_t step;
    const void* steps;
};

LinkEntry g_entries[kLinkEntries];
ScriptSlot g_slots[kLinkScriptSlots];
Task* g_runner = nullptr;
// The work whose registration emptied the table for this stage; the task pool's reset clears it, so the
// next stage starts afresh, while a stage whose runner could not be made never wipes live entries.
TaskWork* g_clearedFor = nullptr;

void RunnerDestroy(Task* task) {
    if (g_runner == task) {
        g_runner = nullptr;
        g_clearedFor = nullptr;
    }
}

// The runner: every busy slot in order runs its step routine once a frame.
void LinkRunnerExec(Task*) {
    for (ScriptSlot& s : g_slots) {
        if (s.routine == nullptr) continue;
        int32_t keep = 1;
        if (s.routine(s.steps, s.step, &keep) != 0) ++s.step;
        // Freed only after the routine returns, so a script it starts cannot take this slot and be
        // wiped; one put in a later slot already runs in this pass.
        if (keep == 0) s = ScriptSlot{};
    }
}

bool InUse(const LinkEntry& e) {
    return e.owner != nullptr;
}

} // namespace

LinkEntry* RegisterLinkEntry(TaskWork* work) {
    if (g_runner == nullptr) {
        if (g_clearedFor == nullptr) {
            for (LinkEntry& e : g_entries)
                e = LinkEntry{};
            for (ScriptSlot& s : g_slots)
                s = ScriptSlot{};
            g_clearedFor = work;
            KeepTaskWorkPointer(&g_clearedFor);
        }
        // Tried again on each registration while there is no runner, without wiping the tables,
        // since g_clearedFor is already set.
        g_runner = CreateTask(0, kRunnerLevel, LinkRunnerExec);
        if (g_runner != nullptr) {
            g_runner->destructor = RunnerDestroy;
            KeepTaskPointer(&g_runner);
        }
    }
    for (LinkEntry& e : g_entries)
        if (!InUse(e)) {
            e = LinkEntry{};
            e.owner = work;
            return &e;
        }
    return nullptr;
}

int32_t ClearLinkEntry(LinkEntry* entry) {
    if (entry == nullptr || !InUse(*entry)) return 0;
    *entry = LinkEntry{};
    return 1;
}

LinkEntry* FindFlaggedLinkEntry() {
    for (LinkEntry& e : g_entries)
        if (InUse(e) && (e.flags & kLinkActive) != 0) return &e;
    return nullptr;
}

LinkEntry* FindLinkEntryById(uint8_t kind, uint8_t value, uint8_t mask, uint8_t id) {
    // With value 1 and mask 3, flags 5 match (5 & 3 is 1) but flags 3 do not; mask 0 ignores the
    // flags.
    for (LinkEntry& e : g_entries)
        if (InUse(e) && e.kind == kind && (e.flags & mask) == (value & mask) && e.id == id) return &e;
    return nullptr;
}

LinkEntry* FindLinkEntryNear(uint8_t kind, const VECTOR* point, float a, float b, uint8_t value,
                             uint8_t mask) {
    for (LinkEntry& e : g_entries) {
        if (!InUse(e) || e.kind != kind || (e.flags & mask) != (value & mask)) continue;
        const VECTOR& p = e.owner->position;
        if (std::fabs(p.x - point->x) <= a && std::fabs(p.z - point->z) <= a &&
            std::fabs(p.y - point->y) <= b)
            return &e;
    }
    return nullptr;
}

LinkEntry* FindLinkEntryBelow(uint8_t kind, const VECTOR* point, float s, uint8_t flags) {
    LinkEntry* best = nullptr;
    for (LinkEntry& e : g_entries) {
        if (!InUse(e) || e.kind != kind || e.flags != flags) continue;
        const VECTOR& p = e.owner->position;
        if (std::fabs(p.x - point->x) > s || std::fabs(p.z - point->z) > s || p.y >= point->y) continue;
        // For a point at y 50 and owners at 30 and then 10, the first becomes best and the second
        // replaces it.
        if (best == nullptr || p.y < best->owner->position.y) best = &e;
    }
    return best;
}

// Only the pointer to the steps is kept, so the table must outlive the script. A script started
// before the stage's first registration is wiped by it.
int32_t StartLinkScript(LinkStepRoutine routine, const void* steps) {
    if (routine == nullptr) return 0;
    for (ScriptSlot& s : g_slots)
        if (s.routine == nullptr) {
            s = ScriptSlot{routine, 0, steps};
            return 1;
        }
    return 0;
}

int32_t LinkRunnerExists() {
    return g_runner != nullptr ? 1 : 0;
}
