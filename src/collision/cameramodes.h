// The camera mode table (77 rows) and the mode functions.
//
// A mode row names the mode function that writes CameraWork each frame, the setting level at which the
// row stands and the pose kind by which the camera task turns CameraWork into its position and angles.
// Areas, objects and the camera itself select rows by number; a number outside the table has no row
// (null). A mode function reads player 1 and pad 1 and writes CameraWork; on the setting's first frame
// (param frames 0) it sets up its own state.
#pragma once

#include "collision/camerastate.h"

#include <cstdint>

struct PLANE;
struct TaskWork;

struct CameraModeRow {
    CameraModeFunc func;
    uint8_t level;
    uint8_t kind;
};

inline constexpr int32_t kCameraModeRowCount = 77;
// The row a camera file without a usable default entry follows with.
inline constexpr int32_t kCameraDefaultModeRow = 4;

// Rows and adjusts named by the camera's own rules.
enum : int32_t {
    CameraRowFixedFovFirst = 28, // rows 28 to 30 hold the view angle at 70 degrees
    CameraRowFixedFovLast = 30,
    CameraRowEmpty = 61,
    CameraRowLookAround = 64,
    CameraRowFourthPad = 73,
    CameraRowPathPlayer = 75,
    CameraRowShoulder = 76,
};

// The row, or null outside the table.
const CameraModeRow* CameraModeRowAt(int32_t row);

// Row 61: keeps the last pose. Also the function CameraHoldForObject installs.
void CamModeEmpty(CameraParam* param);
// Rows 4 to 11: the main follow camera.
void CamModeFollow(CameraParam* param);

// The shared closing sweep of the follow modes: the move from previous to position is swept against the
// land (radius 8 moving away from player 1, else 4); on contact the swept point stands, or, while a
// trigger is held, a tenth of the move. Nothing while the adjust sweeps by itself.
void CameraFollowSweep(const VECTOR* previous, VECTOR* position);
// CameraWork roll: 0, except on level 6 act 2 where it leans with the gravity.
void CameraRollFromGravity(CameraParam* param);
// Adjusts 1 to 5, 8 to 15 and 18 to 26 become the trigger blend (17).
void CameraAdjustOnTrigger();
// The manual orbit of rows 39 to 41: active from a trigger press at adjust 0 until the stick, the
// buttons 0xf0 or a move of the player end it (adjust 8); while active it circles the target. 1 then.
int32_t CameraTriggerOrbit();
// Turns v as the matrix stack does after a Z turn of angles.z, an X turn of angles.x and a Y turn of
// angles.y.
void CameraTurnVector(const ANGLE3* angles, VECTOR* v);

// Row 56 (the camera between player 1 and an object): the object and the line (a point and a direction)
// the camera stands on, both the caller's and read every frame while the row runs. Null for either
// holds the pose; the object pointer is dropped at every task-pool reset. Objects call it before they
// select the row.
void CameraSetObjectLine(TaskWork* object, const PLANE* line);
