// Event 0x03E: Kipo's dream of running beside Torvo, seen through a warm tint (jungle field, act 2).
#pragma once
#include <cstdint>

void ev003E_main(int32_t phase);
