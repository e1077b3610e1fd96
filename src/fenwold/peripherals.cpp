// The console ports' records: one pad record per port with its 120-byte extra record, and the two
// pointer records per port.
#include "fenwold/sysrecords.h"

#include "orv/ControllerManager.h"

namespace {

// An id's place in this table is its index into the record arrays. sysrecords.cpp holds the same
// table, so the two must change together.
constexpr int32_t kPortIds[4] = {0, 6, 12, 18};

struct ExtraRecord {
    uint8_t bytes[120];
};

ExtraRecord g_extra[4] = {};
PadRecord g_pads[4] = {};
PointerRecord24 g_pointer24[4] = {};
PointerRecord18 g_pointer18[4] = {};
uint32_t g_pointerListHead = 0;

} // namespace

void EnsureControllerManager() {
    ControllerManager::GetInstance();
}

void InitPeripherals() {
    for (int i = 0; i < 4; ++i) {
        g_extra[i] = ExtraRecord{};
        g_pads[i] = PadRecord{};
        // Set after the clearing, which wipes this pointer; the manager receives the records once
        // all four are linked.
        g_pads[i].extra = &g_extra[i];
    }
    EnsureControllerManager();
    ControllerManager::GetInstance()->SetPadRecords(g_pads, 4);
    InitPortVibration();
}

void ShutdownPeripherals() {
    EndPortVibration();
}

void InitPointerRecords() {
    for (int i = 0; i < 4; ++i) {
        g_pointer24[i] = PointerRecord24{};
        g_pointer18[i] = PointerRecord18{};
    }
    g_pointerListHead = 0;
    EnsureControllerManager();
    ControllerManager::GetInstance()->SetExtraRecords(&g_pointerListHead, g_pointer24, g_pointer18, 4);
}

// Takes the port's id, not its index: 12 gives the third record, 1 gives null.
PadRecord* GetPortRecordByPeripheral(int32_t portId) {
    for (int i = 0; i < 4; ++i)
        if (kPortIds[i] == portId) return &g_pads[i];
    return nullptr;
}

// Indexed by port number, unlike the id lookup above: 2 gives the third record, 12 gives null.
PointerRecord24* GetPointerRecord24(int32_t port) {
    return port >= 0 && port < 4 ? &g_pointer24[port] : nullptr;
}
PointerRecord18* GetPointerRecord18(int32_t port) {
    return port >= 0 && port < 4 ? &g_pointer18[port] : nullptr;
}
