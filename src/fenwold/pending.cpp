// Temporary bodies for console-layer calls whose module is not built yet (the debug text's font
// size and flush, the library's aspect and texture-info table).
#include "fenwold/display.h"

void hxSetAspect(float, float) {}
void hxInitTextureInfoTable(int32_t) {}
void DebugPrintSetFontSize(int32_t) {}
void DebugTextFlush() {}
