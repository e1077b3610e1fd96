// Temporary bodies for hub-field calls whose module is not built yet.
#include "fields/fortress.h"

void FKFieldHookReset() {}

#include "fields/fielddetail.h"

void ApplyFieldModelDetail(int32_t) {}
#include "fields/fieldentry.h"

void RunFieldEntrance(int32_t, TaskWork*) {}
void RunFieldEventHook(int32_t, int32_t) {}
