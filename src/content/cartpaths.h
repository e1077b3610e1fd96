// The cart paths of the built-in content: level 3 act 0's eighteen entries and the first path of each
// act of the cart race. Linked data, built once and kept for the process.
#pragma once

#include <cstdint>

struct CartPath;

// Level 3 act 0: six paths of 16, 44, 33, 31, 50 and 34 points, ten empty entries, two of 200 points.
const CartPath* GetLevel3CartPaths();
// The first path of act 0 to 7 of the other levels (17, 17, 8, 12, 12, 8, none and 16 points).
CartPath GetCartActPath(int32_t act);
