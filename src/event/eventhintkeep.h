// The cutscene engine's keep-hints-running byte: a cutscene that wants the garden's hint orb to go on
// running while it plays sets it, and clears it again when it ends. Game thread only.
#pragma once
#include <cstdint>

void EV_SetKeepHintsRunning(uint8_t on);
// 1 while the byte is set.
int32_t EV_KeepsHintsRunning();
