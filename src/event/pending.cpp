// Temporary bodies for cutscene-engine calls whose module is not built yet.
#include "event/event.h"

void EV_ResetSoundSlots() {}
void ClearCurrentSubtitle() {}
void ReleaseQueuedEventTexLists() {}
