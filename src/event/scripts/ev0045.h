// Event 0x045: Kipo meets Oanu, the girl of the ancient tribe, in the past.
#pragma once
#include <cstdint>

void ev0045_main(int32_t phase);
