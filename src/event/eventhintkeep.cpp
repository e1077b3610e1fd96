/*
 * Keeps one flag, initially 0, storing any nonzero input as 1.
 */
#include "event/eventhintkeep.h"

namespace {

uint8_t g_keepHints = 0;

} // namespace

void EV_SetKeepHintsRunning(uint8_t on) {
    g_keepHints = on != 0 ? 1 : 0;
}

int32_t EV_KeepsHintsRunning() {
    return g_keepHints;
}
