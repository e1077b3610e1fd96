// Temporary bodies for hub-field calls whose module is not built yet.
#include "fields/fieldentry.h"

#include "fields/fieldmap.h"

// The past field has no area maps yet: every area answers that it has none.
int32_t PastFieldMapLoad(int32_t) {
    return 0;
}
void PastFieldMapDraw(int32_t, float, float, float) {}
void PastFieldMapFree(int32_t) {}
