// Event 0x03A: Grauvik's flying fortress leaves the jungle field; Brudo stays behind.
#pragma once
#include <cstdint>

void ev003A_main(int32_t phase);
