// The free camera of the pause option, the camera's land sweeps and its per-frame land list.
//
// With the option chosen and the stage allowing it, the camera leaves its mode functions aside and
// follows player 1 itself: the second stick and the triggers turn it, it keeps a distance between the
// level's minimum and maximum, and every move is swept as a sphere against the land so that it slides
// along walls. Game thread only; no clock.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct TaskWork;

// Land entries with either flag do not stop the camera.
inline constexpr uint32_t kCameraLandMask = 0x400002;

// Sweeps a sphere from position along move against the land, skipping kCameraLandMask; 1 on contact with
// the corrected position and remaining move written back, else 0.
int32_t CameraSweep(VECTOR* position, VECTOR* move, ANGLE3* angles, float radius);

// 1 when the free camera made this frame's position (CameraWork position), else 0. Called every frame
// by the camera's update.
int32_t CameraFreeUpdate(TaskWork* camera);

// Sets the free camera's distance limits for the level, act and player 1's character.
void CameraFreeSetLimits();

// 1 when player 1 stands in one of the level and act's boxes where the free camera is not used.
int32_t CameraIsInNoFreeBox();

// Rebuilds the land collision list around the point 1.5 ahead of the camera (radius 200), unless an
// object asked to skip one update (CameraSkipFloorProbe). The camera task's display and exec step.
void CameraProbeFloor(TaskWork* camera);
// Skips the next floor probe; cleared by the probe while the game is not paused.
void CameraSkipFloorProbe();
