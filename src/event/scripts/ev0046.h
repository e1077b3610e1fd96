// Event 0x046: Dunmo chases his frog through the jungle and Kipo ends up with the red gem.
#pragma once
#include <cstdint>

void ev0046_main(int32_t phase);
