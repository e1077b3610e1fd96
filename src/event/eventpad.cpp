// The recorded pad feeders: child threads of an event thread that write one entry a logic step into a
// player's pad record.
#include "event/eventpad.h"

#include "coopthread.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "pad.h"

#include <new>

namespace {

constexpr int32_t kPortCount = 8;
constexpr uint32_t kFedButton = 0x8;
constexpr uint32_t kAngleUnit = 256;
constexpr uint32_t kAngleMask = 0xFFFF;
constexpr float kFullStrength = 255.0f;

// The feeder's data area (CoopThreadGetWork).
struct FeederWork {
    int32_t port;
    const EventPadRecord* record;
};

void WriteEntry(int32_t port, const EventPadEntry& entry) {
    PadRecord& r = PlayerPads[port];
    const uint32_t held = entry.buttons | kFedButton;
    const uint32_t before = r.previousHeld; // the held word of the previous logic step
    r.held = held;
    r.pressed = held & ~before;
    r.released = before & ~held;
    r.heldComplement = ~held;
    PublishedPadAngle[port] =
        static_cast<uint32_t>(entry.angle * static_cast<int32_t>(kAngleUnit)) & kAngleMask;
    PublishedPadMagnitude[port] = static_cast<float>(entry.strength) / kFullStrength;
}

void WriteNeutral(int32_t port) {
    WriteEntry(port, EventPadEntry{0, 0, 0});
}

// Marks a thread as a feeder (the skip finds them by it); nothing to release.
void FeederCleanup() {}

void FeederMain(void*) {
    const FeederWork work = *static_cast<FeederWork*>(CoopThreadGetWork(nullptr));
    for (uint32_t i = 0; i < work.record->count; ++i) {
        WriteEntry(work.port, work.record->entries[i]);
        CoopThreadSwitch();
    }
}

} // namespace

void EV_PlayPadRecord(int32_t port, const EventPadRecord* record) {
    EV_Wait(1);
    if (port < 0 || port >= kPortCount || CoopThreadCurrent() == CoopThreadRoot()) {
        DebugPrintf("EV_PlayPadRecord: no feed to port %d\n", port);
        return;
    }
    if (record != nullptr && record->entries != nullptr && record->count > 0) {
        CoopThread* feeder = CoopThreadCreateChild(nullptr, FeederMain, nullptr, 0);
        if (feeder != nullptr) {
            new (CoopThreadGetWork(feeder)) FeederWork{port, record};
            ThreadSetDestructor(feeder, FeederCleanup);
        } else {
            DebugPrintf("EV_PlayPadRecord: no thread for port %d\n", port);
        }
    }
    WriteNeutral(port);
    EV_Wait(1);
}

void EventEndPadFeeds(CoopThread* parent) {
    if (parent == nullptr) parent = CoopThreadCurrent();
    bool fed[kPortCount] = {};
    for (bool found = true; found;) {
        found = false;
        CoopThread* first = parent->child;
        for (CoopThread* t = first; t != nullptr;) {
            if (t->cleanup == FeederCleanup) {
                fed[static_cast<FeederWork*>(CoopThreadGetWork(t))->port] = true;
                CoopThreadDelete(t);
                found = true;
                break; // the ring changed: walk it again
            }
            t = t->next != first ? t->next : nullptr;
        }
    }
    for (int32_t port = 0; port < kPortCount; ++port)
        if (fed[port]) WriteNeutral(port);
}
