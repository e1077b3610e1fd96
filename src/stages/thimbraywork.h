// Thimbray's level work block, as far as its breakable objects share it: one broken flag per break id.
#pragma once
#include <cstdint>

inline constexpr int32_t kThimbrayBreakIds = 64;

// The broken flag of the break id (1 once a breakable cube with that id has broken), or null for an id
// outside the table (layout values are not trusted).
int32_t* GetThimbrayBrokenFlag(int32_t id);
