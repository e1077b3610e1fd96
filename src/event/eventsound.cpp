// Event sounds: the numbered sound slots whose volume, pan and pitch glide over frames, and the
// fire-and-forget sounds under the event thread's 32 owner keys.
#include "coopthread.h"
#include "event/eventengine.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "soundqueue.h"
#include "task.h"

#include <new>

namespace {

constexpr int32_t kSlotTaskLevel = 5;
constexpr int32_t kSlotPriority = 1;
constexpr int32_t kSlotParameter = 0;
constexpr int32_t kPlaySEFrames = 120;

// A glide of one level word: current value, target and frames left.
struct Ramp {
    int32_t current = 0;
    int32_t target = 0;
    int32_t frames = 0;
};

// A slot's sound task: its second work record holds the slot number and the three ramps; the task itself
// is the owner of its sounds.
struct SlotSound {
    int32_t slot = -1;
    Ramp volume, pan, pitch;
};
static_assert(sizeof(SlotSound) <= sizeof(MotionWork));

using ApplyFunc = int32_t (*)(const void* owner, int32_t value);

Task** g_slots = nullptr;
int32_t g_count = 0;
int32_t g_nextKey = 0;

SlotSound* SoundOf(Task* task) {
    return reinterpret_cast<SlotSound*>(task->motionWork);
}

void StepRamp(Task* task, Ramp& r, ApplyFunc apply) {
    if (r.frames <= 0) return;
    const int64_t f = r.frames;
    r.current = static_cast<int32_t>(((f - 1) * r.current + r.target) / f);
    apply(task, r.current);
    --r.frames;
}

void SlotExec(Task* task) {
    SlotSound* s = SoundOf(task);
    StepRamp(task, s->volume, SetSEVolume);
    StepRamp(task, s->pan, SetSEPanByOwner);
    StepRamp(task, s->pitch, SetSEPitchByOwner);
}

void SlotDestructor(Task* task) {
    StopOwnerSE(task);
    const int32_t i = SoundOf(task)->slot;
    if (g_slots != nullptr && i >= 0 && i < g_count && g_slots[i] == task) g_slots[i] = nullptr;
}

// The busy slot's task, or null (with a debug line for a slot outside the table).
Task* SlotTask(int32_t slot) {
    if (g_slots == nullptr || slot < 0 || slot >= g_count) {
        DebugPrintf("event sound slot %d: no such slot\n", slot);
        return nullptr;
    }
    return g_slots[slot];
}

void StartRamp(int32_t slot, int32_t value, int32_t frames, Ramp SlotSound::*which, ApplyFunc apply) {
    Task* task = SlotTask(slot);
    if (task == nullptr) return;
    Ramp& r = SoundOf(task)->*which;
    r.target = value;
    r.frames = frames;
    if (frames <= 0) {
        r.frames = 0;
        r.current = value;
        apply(task, value);
    }
}

} // namespace

Task** EV_AllocSoundSlots(int32_t count) {
    if (g_slots != nullptr || count <= 0) return nullptr;
    AddGameHeapResetHook(EV_ResetSoundSlots); // the table lives in the heap
    g_slots = static_cast<Task**>(GameCalloc(static_cast<size_t>(count), sizeof(Task*)));
    g_count = g_slots != nullptr ? count : 0;
    return g_slots;
}

void EV_FreeSoundSlots() {
    if (g_slots == nullptr) return;
    Task** slots = g_slots;
    const int32_t count = g_count;
    for (int32_t i = 0; i < count; ++i)
        if (slots[i] != nullptr) {
            SoundOf(slots[i])->slot = -1; // the table goes now; the task only stops its sounds
            DestroyTask(slots[i]);
            StopOwnerSE(slots[i]);
        }
    g_slots = nullptr;
    g_count = 0;
    GameFree(slots);
}

Task* EV_PlaySoundSlot(int32_t slot, int32_t id, int32_t frames) {
    if (g_slots == nullptr || slot < 0 || slot >= g_count) {
        DebugPrintf("EV_PlaySoundSlot: no slot %d\n", slot);
        return nullptr;
    }
    if (g_slots[slot] != nullptr) return g_slots[slot];
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kSlotTaskLevel, SlotExec);
    if (task == nullptr) return nullptr;
    auto* s = new (task->motionWork) SlotSound{};
    s->slot = slot;
    task->destructor = SlotDestructor;
    g_slots[slot] = task;
    PlaySETimed(id, task, kSlotPriority, kSlotParameter, frames);
    return task;
}

void EV_StopSoundSlot(int32_t slot) {
    Task* task = SlotTask(slot);
    if (task == nullptr) return;
    g_slots[slot] = nullptr;
    StopOwnerSE(task);
    DestroyTask(task);
}

void EV_SoundSlotVolume(int32_t slot, int32_t value, int32_t frames) {
    StartRamp(slot, value, frames, &SlotSound::volume, SetSEVolume);
}

void EV_SoundSlotPan(int32_t slot, int32_t value, int32_t frames) {
    StartRamp(slot, value, frames, &SlotSound::pan, SetSEPanByOwner);
}

void EV_SoundSlotPitch(int32_t slot, int32_t value, int32_t frames) {
    StartRamp(slot, value, frames, &SlotSound::pitch, SetSEPitchByOwner);
}

void EV_PlaySE(int32_t id, int32_t volume, int32_t pan, int32_t pitch) {
    if (CoopThreadCurrent() == CoopThreadRoot()) {
        DebugPrintf("EV_PlaySE: not on an event thread\n");
        return;
    }
    const void* key = EventSoundKey(EventWorkOf(nullptr), g_nextKey);
    g_nextKey = (g_nextKey + 1) % kEventSoundKeys;
    PlaySETimed(id, key, kSlotPriority, kSlotParameter, kPlaySEFrames);
    SetSEVolume(key, volume);
    SetSEPanByOwner(key, pan);
    SetSEPitchByOwner(key, pitch);
}

void EV_ResetSoundSlots() {
    g_slots = nullptr;
    g_count = 0;
}
