// Event 0x04B: the grabbing hand takes Lirra on the fortress deck while Q408 arrives.
#pragma once
#include <cstdint>

void ev004B_main(int32_t phase);
// The stored line that is never shown, in text language n (null for a language without lines).
const char* ev004B_UnshownLine(int32_t language);
