// Temporary bodies for hub-field calls whose module is not built yet.
#include "fields/fortress.h"

void FKFieldHookReset() {}

#include "fields/fielddetail.h"

void ApplyFieldModelDetail(int32_t) {}
