// Event 0x042: in the jungle field Kipo spots the red gem, a frog swallows it and hops off; he gives chase.
#pragma once
#include <cstdint>

struct Task;

void ev0042_main(int32_t phase);
// The gem actor and the frog actor while the event holds them, or null.
Task* ev0042_GetGem();
Task* ev0042_GetFrog();
