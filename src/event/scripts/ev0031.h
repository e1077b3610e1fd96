// Event 0x031: Kipo beside the wreck when Torvo arrives (played by its number only).
#pragma once
#include <cstdint>

struct Task;

void ev0031_main(int32_t phase);
// The wreck while the event holds it, or null.
Task* ev0031_GetWreck();
