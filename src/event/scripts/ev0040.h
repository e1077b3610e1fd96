// Event 0x040: Kipo wakes alone in the evening and thinks aloud about Torvo, the biplane and a gem.
#pragma once
#include <cstdint>

void ev0040_main(int32_t phase);
