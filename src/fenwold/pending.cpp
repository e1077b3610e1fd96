// Temporary bodies for console-layer calls whose module is not built yet (the library's aspect and
// texture-info table).
#include "fenwold/display.h"

void hxSetAspect(float, float) {}
void hxInitTextureInfoTable(int32_t) {}
