// Cameras that objects install: functions handed to CameraSetFunc (level 2) or CameraSetFuncLocked
// (level 4) instead of a row of the mode table, and the set-up calls that install them: a fixed view, a
// view from behind player 1 toward a point, a look at the nearest enemy, the cutscene camera, a saved
// pose, a camera that runs along a path record, the two flight cameras, an orbit around an object and a
// rail camera that rides beside player 1.
//
// Like the mode rows they take the CameraParam record and write CameraWork; the look-at, cutscene, saved
// pose and rail cameras also write the camera task's pose themselves (they are installed with pose kind
// 0). Paths and rail records are program data; an index past a path's end ends or holds by the path's
// end mode. Game thread only; no clock.
#pragma once

#include "collision/camerastate.h"

#include <cstdint>

struct PathRecord;

// Position = the parameter position, target = the parameter target (objects fill the object parameter
// record first).
void CameraFuncFixed(CameraParam* param);
// From behind player 1 (raised by 7.5) at 50, looking at the parameter target point.
void CameraFuncBehindToPoint(CameraParam* param);
// Eases the target toward player 1's attack target (none: the player point); the camera stays.
void CameraFuncLookAtTarget(CameraParam* param);
// The cutscene engine's camera step, copied into CameraWork.
void CameraFuncCutscene(CameraParam* param);

// A pose an object keeps for CameraFuncSavedPose; `used` is set once the camera has shown it.
struct CameraPoseSave {
    VECTOR position;
    ANGLE3 angle;
    int32_t used;
};
extern CameraPoseSave CameraSavedPose;
// Shows CameraSavedPose (copy pose) and marks it used.
void CameraFuncSavedPose(CameraParam* param);

// Orbit around an object (row 52): control is taken away; the camera looks at the object's position
// raised by `height`, closes from 4 x `distance` to `distance` in 60 frames, then turns a quarter circle
// at 90 / frames degrees a frame, gives control back and holds. The caller then selects row 52.
void CameraSetOrbit(const TaskWork* object, float height, float distance, int32_t frames);
// 1 once the orbit has finished its quarter turn (cleared by CameraSetOrbit).
int32_t CameraOrbitDone();
// Row 52.
void CamModeOrbit(CameraParam* param);

// Path end modes: 0 ends past the last point; 1 and 2 hold at the last point until the owner calls
// CameraRestore; 3 and 4 hold as 1 but end when the setting's frames reach the limit; others end at once.
inline constexpr int32_t CameraPathEndAtEnd = 0;
inline constexpr int32_t CameraPathHoldAtEnd = 1;
inline constexpr int32_t CameraPathTimed = 3;
// Installs the path camera (level 2, look-at pose) on `path`, one point a frame, placed around player 1
// and turned with its heading. Returns 0.
int32_t CameraStartPath(const PathRecord* path, int32_t endMode, int32_t frames);
// Leaves the path camera (CameraRestore) while it runs; nothing otherwise.
void CameraEndPath();
void CameraFuncPath(CameraParam* param);

// Row 62: the camera at the fixed position looking at the fixed target that an object set.
void CameraSetFixedSlots(const VECTOR* position, const VECTOR* target);
void CameraFreezeAtCurrent(CameraParam* param);
