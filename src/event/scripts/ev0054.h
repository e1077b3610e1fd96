// Event 0x054: Kipo lands the changed biplane with Torvo aboard on the flying fortress deck.
#pragma once
#include <cstdint>

void ev0054_main(int32_t phase);
