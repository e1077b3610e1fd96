// Event 0x04E: the hover vehicle leaves Kipo behind in the city after the crash landing.
#pragma once
#include <cstdint>

void ev004E_main(int32_t phase);
