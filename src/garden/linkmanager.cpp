/*
 * Steps four link ports from a task and holds what they receive until al_takelinkitems moves the
 * selected part out. The functions work on one calloc'd manager and give a fixed fallback answer
 * while it is missing. HandheldLinkManagerCreate must come first, then HandheldLinkManagerStart,
 * which resets the ports and lets LinkTaskExec poll them; a port goes from polling to transfer and
 * back. The link queries return constants, so polling finds no partner and the ports keep their
 * reset contents. The manager can outlive its task and is freed through al_freelinktask or
 * HandheldLinkManagerDestruct.
 */
#include "garden/linkmanager.h"

#include "fenwold/debugtext.h"
#include "garden/gardendata.h"
#include "pad.h"
#include "task.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int32_t kNoPartner = 0;
constexpr int32_t kStatusDone = 1;
constexpr int32_t kStatusIdle = 2;
constexpr int32_t kPartnerSent = 3;
// The counter is compared before it is raised, so the reset comes on the 52nd poll in a row
// without a partner, which finds 51.
constexpr uint32_t kIdleReset = 50;
constexpr uint32_t kPadConfirm = 0x4;
constexpr size_t kRecordSize = 2048;
constexpr int32_t kSlotCreature = 0;
constexpr int32_t kSlotEgg = 1;
constexpr int32_t kSlotAmount = 2;
constexpr size_t kHeaderEgg = 1;
constexpr size_t kHeaderAmount = 12;
// The same value al_resetlinkport puts in the first ten bytes, so a taken entry reads like one
// that never arrived.
constexpr uint8_t kConsumed = 0xFF;

// Bytes 0 to 9 of receivedRecord double as the item list: creature, egg, then eight items; bytes
// 12 to 15 hold the amount. The slot numbers follow that order, except that the amount takes slot
// 2 and shifts the items after it by one.
struct LinkPort {
    int32_t lastCheck;
    uint32_t idleCount;
    int16_t linkKind;
    int32_t step;
    int32_t noFirstItem;
    int32_t selected[kLinkItemSlots];
    int32_t present[kLinkItemSlots];
    // Points at the garden slot TakeCreature filled; a port reset drops the pointer and leaves the
    // record alone.
    uint8_t* takenRecord;
    int32_t takenEgg;
    int32_t takenAmount;
    uint8_t takenItems[8];
    uint8_t receivedRecord[kRecordSize];
    uint8_t receivedEgg[kRecordSize];
};

struct HandheldLinkManager {
    int32_t state;
    int32_t spare;
    int32_t error;
    Task* task;
    int32_t hasPomiRecord;
    // Borrowed: the pointer is kept as given, and freeing the manager does not free the record.
    uint8_t* heldRecord;
    LinkPort ports[kLinkPortCount];
};

HandheldLinkManager* g_manager = nullptr;
Task* g_linkTask = nullptr;
// The link debug switch: the platform's link queries log their calls while it is on.
bool g_linkDebug = false;

LinkPort* Port(int32_t n) {
    return g_manager != nullptr && n >= 0 && n < kLinkPortCount ? &g_manager->ports[n] : nullptr;
}
bool ValidItem(int32_t i) {
    return i >= 0 && i < kLinkItemSlots;
}

// Resets the port when the answer changes to kind 1 or 2, or when a known partner has been gone
// long enough. The reset leaves linkKind alone, so it is stored here; otherwise a connected port
// would be wiped on every poll.
void PollPort(int32_t j) {
    LinkPort& p = g_manager->ports[j];
    const int32_t r = GbaCheck();
    const int32_t last = p.lastCheck;
    p.lastCheck = r;
    if (r == kNoPartner) {
        if (p.idleCount++ > kIdleReset && p.linkKind != 0) {
            al_resetlinkport(j);
            p.linkKind = 0;
        }
    } else if (r == 1 || r == 2) {
        p.idleCount = 0;
        if (p.linkKind != r) {
            al_resetlinkport(j);
            p.linkKind = static_cast<int16_t>(r);
        }
    } else if (r == kPartnerSent) {
        p.idleCount = 0;
        // A transfer starts only on arrival at 3. Since linkKind outlasts a short dropout, the
        // answers 3, 0, 3 start one transfer; after 52 empty polls linkKind is 0 again and the
        // next 3 starts another.
        if (last != kPartnerSent && p.linkKind != kPartnerSent) p.step = kLinkStepTransfer;
        p.linkKind = kPartnerSent;
    }
    if (GbaStatus() == 0) g_manager->error = 1;
}

// No handheld can complete a transfer here; the step machine keeps the documented answers.
void TransferPort(int32_t j) {
    LinkPort& p = g_manager->ports[j];
    // Done sends this port back to polling; idle also halts the whole manager, not just this port.
    // Any other status raises the error and keeps the step, so the transfer is tried again on the
    // next run.
    const int32_t s = GbaStatus();
    if (s == kStatusDone) {
        p.step = kLinkStepPoll;
        p.noFirstItem = p.receivedRecord[16] == 0 ? 1 : 0;
    } else if (s == kStatusIdle) {
        p.step = kLinkStepPoll;
        g_manager->state = kLinkStateFinished;
    } else {
        g_manager->error = 1;
    }
}

void LinkTaskExec(Task*) {
    if (g_manager == nullptr || g_manager->state == kLinkStateIdle) return;
    if (g_manager->state == kLinkStateFinished) {
        // Resuming does not reset the ports, so received data and selections survive the pause.
        if ((PortPads[0].pressed & kPadConfirm) != 0) g_manager->state = kLinkStateRunning;
        return;
    }
    // A port that finishes the manager does not end this pass: the ports after it still take their
    // step, and the pause begins with the next run.
    for (int32_t j = 0; j < kLinkPortCount; ++j) {
        LinkPort& p = g_manager->ports[j];
        if (p.step == kLinkStepPoll) {
            PollPort(j);
        } else if (p.step == kLinkStepTransfer) {
            TransferPort(j);
        } else {
            const int32_t s = GbaStatus();
            if (s == kStatusDone || s == kStatusIdle)
                p.step = kLinkStepPoll;
            else
                g_manager->error = 1;
        }
    }
}

// The task also dies with every place change; the manager, and the creature record the going-out machine
// handed it for the going-out menu, live on until the garden frees them (al_freelinktask).
bool g_freeingLink = false;

void LinkTaskDestroy(Task*) {
    // The null tells al_freelinktask that no task is left, so it frees the manager directly.
    g_linkTask = nullptr;
    if (g_freeingLink) HandheldLinkManagerDestruct();
}

} // namespace

int32_t GbaCheck() {
    if (g_linkDebug) DebugPrintf("GbaCheck\n");
    return kNoPartner;
}

int32_t GbaStatus() {
    if (g_linkDebug) DebugPrintf("GbaStatus\n");
    // Idle is non-zero, which keeps PollPort from raising the error flag.
    return kStatusIdle;
}

int32_t al_linkeggkind() {
    return -1;
}

int32_t al_linkfruitkind() {
    return 240;
}

void HandheldLinkManagerCreate() {
    if (g_manager == nullptr) {
        // Zeroed memory is already a valid manager: idle, every port at the poll step, no error,
        // no item present. If the task cannot be created the manager stays and answers queries,
        // but nothing steps its ports.
        g_manager = static_cast<HandheldLinkManager*>(std::calloc(1, sizeof(HandheldLinkManager)));
        if (g_manager != nullptr) {
            g_linkTask = CreateTask(kTaskFlagTaskWork, 8, LinkTaskExec);
            if (g_linkTask != nullptr) {
                KeepTaskPointer(&g_linkTask);
                g_linkTask->destructor = LinkTaskDestroy;
            }
            g_manager->task = g_linkTask;
        }
    }
    DebugPrintf("\nHandheldLinkManagerCreate\n\n");
}

void HandheldLinkManagerDestruct() {
    DebugPrintf("\nHandheldLinkManagerDestruct\n\n");
    std::free(g_manager);
    g_manager = nullptr;
}

void al_freelinktask() {
    if (g_manager == nullptr) return;
    if (g_linkTask != nullptr) {
        // The flag must be up before FreeTask, as the destructor reads it; it is lowered
        // afterwards so that a later task death leaves the next manager alone.
        g_freeingLink = true;
        FreeTask(g_linkTask); // its destructor frees the manager
        g_freeingLink = false;
    } else
        HandheldLinkManagerDestruct(); // the task went with a pool reset
}

void HandheldLinkManagerStart() {
    // A finished manager is refused too: it goes on by the confirm button, or must be stopped
    // first.
    if (g_manager == nullptr || g_manager->state != kLinkStateIdle) return;
    for (int32_t n = 0; n < kLinkPortCount; ++n)
        al_resetlinkport(n);
    g_manager->state = kLinkStateRunning;
}

void HandheldLinkManagerStop() {
    // Port contents stay readable until the next start, which resets the ports but not the error
    // flag.
    if (g_manager != nullptr) g_manager->state = kLinkStateIdle;
}

int32_t HandheldLinkManagerHasError() {
    return g_manager != nullptr ? g_manager->error : 1;
}

int32_t HandheldLinkManagerGetPortStatus(int32_t n) {
    const LinkPort* p = Port(n);
    return p != nullptr ? p->linkKind : 0;
}

uint8_t* HandheldLinkManagerGetPortData(int32_t n) {
    LinkPort* p = Port(n);
    return p != nullptr ? p->receivedRecord : nullptr;
}

int32_t HandheldLinkManagerIsItemPresent(int32_t n, int32_t i) {
    const LinkPort* p = Port(n);
    return p != nullptr && ValidItem(i) ? p->present[i] : 0;
}

int32_t HandheldLinkManagerIsItemSelected(int32_t n, int32_t i) {
    const LinkPort* p = Port(n);
    return p != nullptr && ValidItem(i) ? p->selected[i] : 0;
}

void HandheldLinkManagerToggleItem(int32_t n, int32_t i) {
    LinkPort* p = Port(n);
    if (p == nullptr || !ValidItem(i) || p->present[i] == 0) return;
    p->selected[i] = p->selected[i] != 0 ? 0 : 1;
}

int32_t HandheldLinkManagerCountSelectedItems() {
    int32_t count = 0;
    // Port 0 is left out, as in al_takelinkitems, so the result is at most 6: creature and egg on
    // three ports.
    for (int32_t n = 1; n < kLinkPortCount; ++n)
        if (const LinkPort* p = Port(n))
            for (int32_t i = 0; i < 2; ++i)
                if (p->selected[i] != 0) ++count;
    return count;
}

void HandheldLinkManagerClearSelections() {
    for (int32_t n = 0; n < kLinkPortCount; ++n)
        if (LinkPort* p = Port(n)) std::memset(p->selected, 0, sizeof p->selected);
}

void HandheldLinkManagerSetPomiRecord(uint8_t* record) {
    // Ignoring null keeps the rule that heldRecord is non-null whenever hasPomiRecord is set.
    if (g_manager == nullptr || record == nullptr) return;
    g_manager->hasPomiRecord = 1;
    g_manager->heldRecord = record;
}

void HandheldLinkManagerClearPomiRecord() {
    if (g_manager == nullptr) return;
    g_manager->hasPomiRecord = 0;
    g_manager->heldRecord = nullptr;
}

int32_t HandheldLinkManagerHasPomiRecord() {
    return g_manager != nullptr ? g_manager->hasPomiRecord : 0;
}

uint8_t* HandheldLinkManagerGetPomiRecord() {
    return g_manager != nullptr && g_manager->hasPomiRecord != 0 ? g_manager->heldRecord : nullptr;
}

namespace {

// Copies the received creature into a free garden slot; false (the creature stays to be taken) when every
// slot is taken.
bool TakeCreature(LinkPort& p) {
    uint8_t* record = al_allocpomirecord();
    if (record == nullptr) {
        DebugPrintf("al_takelinkitems: no free creature slot; the creature stays on the link\n");
        return false;
    }
    // The copy must come first, because the lines after it overwrite header bytes in the garden's
    // record: 0 to 8 become 0xFF, 12 and 13 zero. The received image loses only its creature mark,
    // so the other slots can still be taken from it.
    std::memcpy(record, p.receivedRecord, kRecordSize);
    const uint16_t none16 = 0xFFFF;
    const uint32_t none32 = 0xFFFFFFFFu;
    const uint16_t zero16 = 0;
    std::memcpy(record + 0, &none16, 2);
    std::memcpy(record + 6, &none16, 2);
    std::memcpy(record + 12, &zero16, 2);
    std::memcpy(record + 2, &none32, 4);
    record[8] = 0xFF;
    p.receivedRecord[0] = kConsumed;
    p.takenRecord = record;
    return true;
}

} // namespace

void al_takelinkitems() {
    for (int32_t n = 1; n < kLinkPortCount; ++n) {
        LinkPort* p = Port(n);
        if (p == nullptr) return;
        for (int32_t i = 0; i < kLinkItemSlots; ++i) {
            if (p->present[i] == 0 || p->selected[i] == 0) continue;
            if (i == kSlotCreature) {
                // Cleared only on success, so a full garden leaves the creature for a later call
                // while the port's other selected items are still taken in this one.
                if (TakeCreature(*p)) p->present[i] = 0;
                continue;
            }
            p->present[i] = 0;
            if (i == kSlotEgg) {
                p->takenEgg = p->receivedRecord[kHeaderEgg];
                p->receivedRecord[kHeaderEgg] = kConsumed;
            } else if (i == kSlotAmount) {
                std::memcpy(&p->takenAmount, p->receivedRecord + kHeaderAmount, 4);
                std::memset(p->receivedRecord + kHeaderAmount, 0, 4);
            } else {
                // Slot 3 reads byte 2 into takenItems[0], and slot 10 reads byte 9 into
                // takenItems[7].
                p->takenItems[i - 3] = p->receivedRecord[i - 1];
                p->receivedRecord[i - 1] = kConsumed;
            }
        }
    }
}

// Clears a port's contents but not its link progress: linkKind, step and the idle count are left
// to the task.
void al_resetlinkport(int32_t n) {
    LinkPort* p = Port(n);
    if (p == nullptr) return;
    std::memset(p->receivedRecord, 0, sizeof p->receivedRecord);
    // Must follow the full clear; the other way round these entries would read as 0 instead of
    // consumed.
    std::memset(p->receivedRecord, 0xFF, 10);
    std::memset(p->receivedRecord + 12, 0, 4);
    std::memset(p->receivedRecord + 26, 0, 2);
    std::memset(p->receivedRecord + 104, 0, 16);
    // A received egg byte gives 0 to 255, so -1 cannot be mistaken for one.
    p->takenEgg = -1;
    p->takenRecord = nullptr;
    p->takenAmount = 0;
    std::memset(p->takenItems, 0xFF, sizeof p->takenItems);
    std::memset(p->selected, 0, sizeof p->selected);
    std::memset(p->present, 0, sizeof p->present);
}
