// Level 12's cabin fixtures that only draw or draw and block: the two washroom signs, the hand dryer, the
// fence panel (solid, late-drawn with a sort bias), the light glow, the animated lamp, the blue lamp that
// always faces the camera and the solid gate posts that stay while the stage runs. Game thread only; no
// random draws.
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
void BlueLampInit(Task* task);
void GatePostInit(Task* task);
// The blue lamp's facing toward the camera from its position: atan2 of the x and z offsets in 16-bit units.
int32_t BlueLampFacing(float dx, float dz);

// The lamp's frame step: + 1, back to 0 once past the motion's frame count.
float Lamp4Advance(float frame, uint32_t frameCount);
