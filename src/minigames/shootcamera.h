// The shooting game's cameras: the path camera (camera mode 47) that looks along the act's path from a
// few points behind the plane to a few points ahead, and the closing orbit (camera mode 46) that swings
// round a task at the end of act 1. Both run from the camera mode table (minigamecamera.h names them);
// their state lives in ShootState.
#pragma once
#include <cstdint>

struct TaskWork;

inline constexpr int32_t kShootOrbitCameraMode = 46;
inline constexpr int32_t kShootPathCameraMode = 47;
inline constexpr int32_t kShootWatchCameraMode = 68;

// 0: look back 10 and ahead 10 path points; 1: back 10 and ahead 5.
void ShootSetCameraSpan(int32_t which);
// Starts the orbit round `object`: the look-at point `height` above it, from 4 x finalDistance closing in to
// finalDistance over 120 frames, then half a turn in halfTurnFrames; takes control from the players.
void ShootStartOrbitCamera(const TaskWork* object, float height, float finalDistance, int32_t halfTurnFrames);
// The crash camera: keeps its eye and watches player 1 (camera mode 68, adjust 3).
void ShootStartCrashCamera();
