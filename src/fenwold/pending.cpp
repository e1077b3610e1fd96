// Temporary bodies for console-layer calls whose module is not built yet (debug text, view and
// display set-up).
#include "fenwold/debugtext.h"
#include "fenwold/display.h"

#include "host/clock.h"

void DebugPrintf(const char* format, ...) { (void)format; }

void hxSetViewFromCamera(const ViewCamera*) {}
// The pacing needs the frame interval even before the display set-up is built.
int32_t hxSetDisplayMode(uint32_t, int32_t, int32_t frameInterval) {
    SetFrameTickInterval(frameInterval);
    return 0;
}
void hxSetAspect(float, float) {}
void hxAllocDrawBuffer(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void hxFreeDrawBuffer() {}
void hxInitTextureInfoTable(int32_t) {}
void DebugPrintSetFontSize(int32_t) {}
void DebugTextFlush() {}
void DrawBackgroundQuad() {}
void SetDefaultDepthCompare(int32_t) {}
