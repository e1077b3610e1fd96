/*
 * Forwards garden menu sounds to the sound queue and button checks to pad 0.
 */
#include "garden/menukeys.h"

#include "pad.h"
#include "soundqueue.h"

void PlayMenuSound(int32_t id) {
    PlaySE(id, nullptr, 0, 0);
}

void PlayMenuRefusal() {
    StopSE(kMenuSeRefuse);
    PlayMenuSound(kMenuSeRefuse);
}

uint32_t MenuPressed(uint32_t mask) {
    return CheckPadPressed(0, mask);
}
