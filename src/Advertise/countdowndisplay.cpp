/*
 * Converts the integer position to floats and returns the task from CreateBossGauge unchanged.
 */
#include "Advertise/countdowndisplay.h"

#include "Advertise/bitmaptext.h"

Task* CreateCountdownDisplay(int32_t x, int32_t y, int32_t units) {
    return CreateBossGauge(static_cast<float>(x), static_cast<float>(y), units);
}
