// System routines of the game core: the pending releases of stage data.
#pragma once
#include <cstdint>

// Runs and clears the pending release of kind n (0 to 9).
void RunPendingRelease(int32_t n);
