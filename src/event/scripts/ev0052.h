// Event 0x052: Kipo and Torvo fly along the jungle coast together.
#pragma once
#include <cstdint>

void ev0052_main(int32_t phase);
