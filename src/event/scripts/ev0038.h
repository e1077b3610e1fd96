// Event 0x038: Brudo stands in Kipo's and Torvo's way in the jungle field and knocks Kipo back twice.
#pragma once
#include <cstdint>

void ev0038_main(int32_t phase);
