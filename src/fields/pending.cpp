// Temporary bodies for hub-field calls whose module is not built yet.
#include "fields/fieldentry.h"

#include "fields/fieldmap.h"

// The fortress inside, jungle and past fields have no area maps yet: every area answers that it has none.
int32_t FKInsideMapLoad(int32_t) {
    return 0;
}
void FKInsideMapDraw(int32_t, float, float, float) {}
void FKInsideMapFree(int32_t) {}
int32_t PastFieldMapLoad(int32_t) {
    return 0;
}
void PastFieldMapDraw(int32_t, float, float, float) {}
void PastFieldMapFree(int32_t) {}

// The fortress inside has no hint actors yet: its cutscene hooks have nothing to free or make.
void FKInsideEventStart() {}
void FKInsideEventEnd() {}

#include "fields/jungle/jdpeople.h"

// The jungle form of the townspeople is not built yet: no jungle walker can be made.
int32_t JDTownspersonSetup(Task*, int32_t) {
    return 0;
}
