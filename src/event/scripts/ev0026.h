// Event 0x026's slot variables, for the checks: how many of the smoke emitter and the two fades still
// have a live task.
#pragma once
#include <cstdint>

int32_t ev0026_SlotsLeft();
