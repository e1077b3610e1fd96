// Event 0x050: the hover vehicle rises over the city square and the walking machine lands in its place.
#pragma once
#include <cstdint>

void ev0050_main(int32_t phase);
