// Temporary bodies for hub-field calls whose module is not built yet.
#include "fields/fortress.h"

void FKFieldHookReset() {}

#include "fields/fielddetail.h"

void ApplyFieldModelDetail(int32_t) {}
#include "fields/fieldentry.h"

void RunFieldEntrance(int32_t, TaskWork*) {}
void RunFieldEventHook(int32_t, int32_t) {}
#include "fields/fieldmap.h"

// No field has its area maps yet: every area answers that it has none.
int32_t QMFieldMapLoad(int32_t) {
    return 0;
}
void QMFieldMapDraw(int32_t, float, float, float) {}
void QMFieldMapFree(int32_t) {}
int32_t FKFieldMapLoad(int32_t) {
    return 0;
}
void FKFieldMapDraw(int32_t, float, float, float) {}
void FKFieldMapFree(int32_t) {}
int32_t FKInsideMapLoad(int32_t) {
    return 0;
}
void FKInsideMapDraw(int32_t, float, float, float) {}
void FKInsideMapFree(int32_t) {}
int32_t JDFieldMapLoad(int32_t) {
    return 0;
}
void JDFieldMapDraw(int32_t, float, float, float) {}
void JDFieldMapFree(int32_t) {}
int32_t PastFieldMapLoad(int32_t) {
    return 0;
}
void PastFieldMapDraw(int32_t, float, float, float) {}
void PastFieldMapFree(int32_t) {}
