// Level 5's overhead bars "o_untei1", "o_untei2", "o_untei3" and "o_untei6" (variants 0 to 3, the object
// list's value): each builds a short straight path under its bar, one point every 6 units along the bar,
// and hands it to a path-tag child (PathTagCatchPlayer) that catches a player touching it. No random
// draws, no clock.
#pragma once
#include <cstdint>

struct Task;
struct PathRecord;

inline constexpr int32_t kMonkeyBarVariants = 4;
inline constexpr float kMonkeyBarStep = 6.0f;

// The number of path points of a variant (0 for any other).
int32_t MonkeyBarPointCount(int32_t variant);
// TaskWork use: mode, userByte the variant, user0.p the bar's path (header, then its points; game heap,
// freed by the destructor). The bar's path, or null before its set-up.
const PathRecord* GetMonkeyBarPath(const Task* bar);
void DrawMonkeyBar(Task* task);
