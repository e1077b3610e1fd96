// Temporary bodies for cutscene-engine calls whose module is not built yet.
#include "event/event.h"

void EV_ResetSoundSlots() {}
void ClearCurrentSubtitle() {}
void ReleaseQueuedEventTexLists() {}

#include <cstring>

uint8_t EventSeenFlags[512] = {};

int32_t EV_CheckSeen(int32_t event) {
    return event >= 0 && event < 512 ? EventSeenFlags[event] : 0;
}
void EV_ResetSeen() {
    std::memset(EventSeenFlags, 0, sizeof EventSeenFlags);
}
void EV_Load(int32_t) {}
// No action queue is played until the event display exists.
void EV_QueueAction(Task*, ACTION*, TEXLIST*, float, uint32_t, int32_t) {}
void EV_Start() {}
int32_t EV_IsPlaying() {
    return 0;
}
void EV_SetCurrentEvent(int32_t) {}
int32_t EV_HoldsFadeIn() {
    return 0;
}
// No cutscene drives the camera yet: its pose stays.
void EV_CameraStep() {}
