// Temporary bodies for cutscene-engine calls whose module is not built yet.
#include "event/event.h"

// No action queue is played until the event display exists.
void EV_QueueAction(Task*, ACTION*, TEXLIST*, float, uint32_t, int32_t) {}
// No cutscene drives the camera yet: its pose stays, and no thread owns it.
void EV_CameraStart() {}
void EV_CameraEnd() {}
const EventThreadRecord* EV_CameraOwner() {
    return nullptr;
}
void EV_CameraStep() {}
