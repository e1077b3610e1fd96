// Event 0x058: on entering level 9 act 1 Kipo is placed behind a black screen.
#pragma once
#include <cstdint>

void ev0058_main(int32_t phase);
