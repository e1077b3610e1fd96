// Event 0x044: Kipo arrives in the past.
#pragma once
#include <cstdint>

void ev0044_main(int32_t phase);
