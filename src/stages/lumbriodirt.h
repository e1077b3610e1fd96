// The gaming hall's dirt level: one level for the whole stage (0 clean to 1 filthy) that the lower area
// raises and the shake-off spot ("O MUDOUT") and the shower lower, with a changed flag that the stage's
// dirt object ("O MUD") clears 6 frames after a change. The shake-off spot makes a grounded player 1
// shake itself once, taking 0.003 off the level a frame for 150 frames. Work of the spot: userWord =
// frames of the shake (0 idle), userByte = sound counter; SET parameter 1 = trigger radius (-1 once used).
// Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

extern float LumbrioDirtLevel;
extern int32_t LumbrioDirtChanged;

inline constexpr int32_t kShakeOffFrames = 150;
inline constexpr float kShakeOffStep = 0.003f;

float GetLumbrioDirtLevel();
// x clamped to 0..1; a level that differs from the stored one is stored and flagged as changed.
void SetLumbrioDirtLevel(float x);

void DirtFlagExec(Task* task);
void LoadShakeOff(Task* task);
void ShakeOffExec(Task* task);
