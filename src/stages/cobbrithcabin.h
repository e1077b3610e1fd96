// Level 12's cabin land: the turntable "O KAITENDAI", which turns about Y at its SET rate and carries its
// rider along, facing included, and the console "O COMPUTER", animated fixed land. Game thread only; no
// random draws.
#pragma once
#include <cstdint>

struct Task;

inline constexpr float kTurntableRangeSq = 1000000.0f;
inline constexpr float kConsoleRangeSq = 250000.0f;

// The object-list routines and execs (mode 0 runs the set-up).
void KaitendaiExec(Task* task);
void ComputerExec(Task* task);
// The turn of a SET speed: truncated toward 0.
int32_t KaitendaiRate(float speed);
