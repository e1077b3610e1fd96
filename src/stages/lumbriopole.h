// The gaming hall's moving pole ("O KAZA"): two halves with a disc at each end that move apart and
// together; its four cylinders follow them. Work: user0.f = motion frame (from SET parameter 1, wrapped
// into the motion). Game thread only.
#pragma once

struct Task;

inline constexpr float kPoleStep = 0.2f;

void LoadLumbrioPole(Task* task);
void LumbrioPoleExec(Task* task);
void LumbrioPoleDisplay(Task* task);
