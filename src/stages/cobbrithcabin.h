// Level 12's cabin land: the turntable "O KAITENDAI", which turns about Y at its SET rate and carries its
// rider along, facing included; the console "O COMPUTER", animated fixed land; and the stairs "O KAIDAN",
// land on two wheels that a player on their level pushes along their facing line within their SET range.
// Game thread only; no random draws.
#pragma once
#include <cstdint>

struct Task;

inline constexpr float kTurntableRangeSq = 1000000.0f;
inline constexpr float kConsoleRangeSq = 250000.0f;

// The object-list routines and execs (mode 0 runs the set-up).
void KaitendaiExec(Task* task);
void ComputerExec(Task* task);
// The stairs' object-list routine: set-up, then the exec, display and destructor below.
void KaidanInit(Task* task);
void KaidanExec(Task* task);

// The stairs' words: the range and the current offset on the line in the SET parameters (scale x, y);
// the wheel angle in MotionWork word 0.
inline constexpr int kKaidanWheelWord = 0;

// The turn of a SET speed: truncated toward 0.
int32_t KaitendaiRate(float speed);
