// Temporary bodies for console-layer calls whose module is not built yet.
#include "fenwold/debugtext.h"

void DebugPrintf(const char* format, ...) {
    (void)format;
}
