// The camera task's settings used outside stage play.
#pragma once
#include <cstdint>

// The camera's view angle in 16-bit angle units.
void CameraSetViewAngle(int32_t angle);

// The camera distance factor (2.0 at run time).
void SetCameraDistanceFactor(float factor);

struct TaskWork;
// The camera task's TaskWork, null while no camera exists; the pads turn the stick by its angle y; its
// position is the sound listener's and its angle y the listener's yaw.
extern TaskWork* CameraTaskWork;
