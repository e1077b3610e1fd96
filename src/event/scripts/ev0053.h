// Event 0x053: a placeholder that shows one line.
#pragma once
#include <cstdint>

void ev0053_main(int32_t phase);
// The line it shows, the same in every language.
extern const char* const kEv0053Line;
