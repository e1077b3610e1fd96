// Event 0x051: the townspeople cheer Kipo after the walking machine is beaten.
#pragma once
#include <cstdint>

void ev0051_main(int32_t phase);
