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
#include "objects/pathsample.h"

#include <cstdint>

// The two cameras of a board trick jump, and the angle they turn by (the trick resets it to 0).
void CameraTrickA(CameraParam* param);
void CameraTrickB(CameraParam* param);
// The snowboard camera of level 8's descent (installed at level 2 with adjust 6).
void CameraFuncSnowboard(CameraParam* param);
extern float CameraTrickAngle;

// Position = the parameter position, target = the parameter target (objects fill the object parameter
// record first).
void CameraFuncFixed(CameraParam* param);
// From behind player 1 (raised by 7.5) at 50, looking at the parameter target point.
void CameraFuncBehindToPoint(CameraParam* param);
// Eases the target toward player 1's attack target (none: the player point); the camera stays.
void CameraFuncLookAtTarget(CameraParam* param);
// The event camera (EV_CameraExec) writes the camera task's pose; copied into CameraWork.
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
// Clears the finished flag of the orbit (the water creature's form set-up does, before its intro).
void CameraClearOrbitDone();
// Row 52.
void CamModeOrbit(CameraParam* param);

// Path end modes: 0 ends past the last point; 1 and 2 hold at the last point until the owner calls
// CameraRestore; 3 and 4 hold as 1 but end when the setting's frames reach the limit; others end at once.
inline constexpr int32_t kCameraPathEndAtEnd = 0;
inline constexpr int32_t kCameraPathHoldAtEnd = 1;
inline constexpr int32_t kCameraPathHoldAtEnd2 = 2;
inline constexpr int32_t kCameraPathTimed = 3;
inline constexpr int32_t kCameraPathTimed2 = 4;
// Installs the path camera (level 2, look-at pose) on `path`, one point a frame, placed around player 1
// and turned with its heading. Returns 0.
int32_t CameraStartPath(const PathRecord* path, int32_t endMode, int32_t frames);
// Leaves the path camera (CameraRestore) while it runs; nothing otherwise.
void CameraEndPath();
void CameraFuncPath(CameraParam* param);

// The flight cameras of the characters' flying actions, each on its own built-in path: one point a frame
// around player 1, looking at its body. As soon as the player stands on the ground (or the path ends)
// the camera leaves for the near follow (CameraRestore, then the near follow with adjust 3).
void CameraFuncFlightA(CameraParam* param);
void CameraFuncFlightB(CameraParam* param);
// The flight camera of the flying character (character 2): CameraFuncFlightB. Character 0's chain dash
// installs CameraFuncFlightA.
void CameraFlightFollow(CameraParam* param);

// The rail camera: rides beside player 1 along a path record, the camera ahead of the player's
// projection on the rail and the target behind it. A stage object picks a record of the table, stores
// its path there, hands the record over (CameraSetRailRecord) and installs CameraFuncRail with pose kind
// 0. A new path in the record restarts the camera.
enum : uint32_t {
    CameraRailCastRay = 0x1,   // cast the view ray from the rail toward the player
    CameraRailLimitMove = 0x2, // limit the change of the camera's move
    CameraRailReportRay = 0x4, // report a ray hit in the status
    CameraRailReportFar = 0x8, // report the distance from the rail in the status
    CameraRailPartWay = 0x10,  // move only part of the way each frame
};
// Status bits.
enum : uint8_t {
    CameraRailFar = 0x1,
    CameraRailRayHit = 0x2,
    CameraRailNearEnd = 0x4, // a projection lies within the rail's last three points or at its start
};
struct CameraRailRecord {
    uint32_t flags = 0;
    const PathRecord* path = nullptr;
    float behind = 0.0f;
    float ahead = 0.0f;
    float targetFactor = 0.0f;
    float cameraFactor = 0.0f;
    float height = 0.0f; // of the player's head above its position
    float pullIn = 0.0f;
    float partFactor = 0.0f;
    float farThreshold = 0.0f;
    VECTOR cameraOffset = {};
    VECTOR pathOffset = {};
    float turnFactor = 0.0f;
};
inline constexpr int kCameraRailRecordCount = 10;
extern CameraRailRecord CameraRailRecords[kCameraRailRecordCount];
void CameraSetRailRecord(const CameraRailRecord* record);
uint8_t CameraRailStatus();
void CameraFuncRail(CameraParam* param);

// Row 62: the camera at the fixed position looking at the fixed target that an object set.
void CameraSetFixedSlots(const VECTOR* position, const VECTOR* target);
void CameraFreezeAtCurrent(CameraParam* param);
