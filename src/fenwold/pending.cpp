// Temporary bodies for console-layer calls whose module is not built yet (the library's aspect).
#include "fenwold/display.h"

void hxSetAspect(float, float) {}
