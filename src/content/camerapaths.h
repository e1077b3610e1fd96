// The built-in camera paths: the stage-clear camera of each level and act (a path around player 1, or a
// fixed offset from player 1), the two flight cameras' paths and the recorded paths of the path player.
// Points are offsets in player 1's frame; the path camera turns them with the player's heading. Made on the
// first call and kept for the process.
#pragma once
#include "objects/pathsample.h"

#include <cstdint>

struct CameraRecordedPathList;

// The clear path of the level and act, or null when the level has none.
const PathRecord* GetClearCameraPath(int32_t level, int32_t act);
// True with the clear camera's offset from player 1 written, false when the level has none.
bool GetClearCameraOffset(int32_t level, int32_t act, VECTOR* out);
// The flight cameras' paths: 0 the first, 1 the second.
const PathRecord* GetFlightCameraPath(int32_t which);
// The recorded camera paths of the level and act (row 75), or null when it has none.
const CameraRecordedPathList* GetRecordedCameraPaths(int32_t level, int32_t act);
