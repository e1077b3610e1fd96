// Level 12's cabin fixtures that only draw or draw and block: the two washroom signs, the hand dryer, the
// fence panel (solid, late-drawn with a sort bias), the light glow and the animated lamp. Game thread only;
// no random draws.
#pragma once
#include <cstdint>

struct Task;

inline constexpr float kFixtureRangeSq = 250000.0f;
inline constexpr float kFenceSortBias = -37952.0f;

// The object-list routines and execs (mode 0 sets up, mode 1 draws).
void WcSign1Exec(Task* task);
void WcSign2Exec(Task* task);
void DryerExec(Task* task);
void CabinFenceExec(Task* task);
void GlowExec(Task* task);
void Lamp4Exec(Task* task);
// The lamp's frame step: + 1, back to 0 once past the motion's frame count.
float Lamp4Advance(float frame, uint32_t frameCount);
