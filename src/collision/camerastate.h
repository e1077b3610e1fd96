// The camera's control block and its setting levels.
//
// A camera setting names the mode function that writes the pose each frame (a row of the mode table or
// a function installed by an object), the pose kind that turns that pose into the camera task's position
// and angles, and the adjust function that smooths the result. Settings stand at levels 0 to 5: 0 the
// act's camera areas, 1 and 3 areas whose mode row has that level, 2 a setting pushed by an object or an
// event, 4 the locked level (look-around and callers that must not be overridden), 5 table rows only.
// Raising the level saves the setting in force in the save slot of the new level; leaving a level
// restores it from there.
//
// Everything here runs on the game thread inside the exec pass; nothing reads a clock, so the same
// inputs give the same camera on every run.
#pragma once

#include "lib3d/types.h"
#include "task.h"

#include <cstdint>

struct CamEntry;
struct CamFile;

// The parameters handed to a mode function: from a camera area entry, from the camera file's header
// (area -1), from the mission entry in force (area -2) or from the object parameter record.
struct CameraParam {
    int16_t a;
    int16_t b;
    VECTOR position;
    VECTOR target;
    float value;
    int32_t frames; // frames since the setting changed; 0 on its first frame
};

struct PathCameraParams;

// The pose mode functions write.
struct CameraWork {
    uint8_t state;
    uint8_t subState; // the path camera keeps its status bits here (collision/camerapath.h)
    uint16_t flags;   // kCameraWorkYawSteered
    float distance;
    VECTOR position;
    VECTOR target;
    ANGLE3 angle; // x pitch, y yaw, z roll
    ANGLE3 angularSpeed;
    VECTOR clampedMove;
    const PathCameraParams* pathParams = nullptr; // the record the path camera rides, set by its tags
};

// A mode turned the yaw by input this frame; the smoothing adjusts read and clear it.
inline constexpr uint16_t kCameraWorkYawSteered = 0x1;

// The adjust functions' record.
struct CameraAdjustWork {
    int32_t pitchStep;
    int32_t yawStep;
    float distanceStep;
    uint32_t frames; // adjust calls since the adjust was selected
};

using CameraModeFunc = void (*)(CameraParam* param);
using CameraAdjustFunc = void (*)(TaskWork* pose, const TaskWork* previous, CameraAdjustWork* work);

// How the camera task's pose is derived from CameraWork.
inline constexpr uint8_t kCameraPoseNone = 0;   // the mode function wrote the task's pose itself
inline constexpr uint8_t kCameraPoseOrbit = 1;  // from target, distance and angles
inline constexpr uint8_t kCameraPoseLookAt = 2; // from position and target
inline constexpr uint8_t kCameraPoseCopy = 3;   // position and angles copied

// Setting attribute bits.
inline constexpr uint8_t kCameraAttrSkipFirstAdjust =
    0x1; // the adjust row's flags are not 0: skip its first frame
inline constexpr uint8_t kCameraAttrObjectParam = 0x2; // parameters come from the object parameter record

// Camera flag bits.
enum : uint32_t {
    CameraFlagFreeOption = 0x1,         // the pause menu's free-camera option
    CameraFlagFreeRan = 0x2,            // the free camera made this frame's position
    CameraFlagFreeAllowed = 0x4,        // the stage allows the free camera
    CameraFlagFreeHeld = 0x8,           // held off while its timer runs
    CameraFlagFreeWalkOut = 0x40000000, // walk out from the minimum distance again
    CameraFlagFreeRestart = 0x80000000, // restart from the current pose
};

inline constexpr int kCameraLevelCount = 6;
inline constexpr int kCameraRingLength = 50;
inline constexpr int16_t kCameraAreaNone = -1;
inline constexpr int16_t kCameraAreaMission = -2;
inline constexpr int32_t kCameraViewAngleDefault = 12743; // 70 degrees
inline constexpr uint32_t kCameraFreeHoldFrames = 60;

struct CameraSetting {
    uint32_t changed;
    int16_t area;
    int8_t modeRow; // -1: a function installed directly
    uint8_t poseKind;
    int8_t level;
    int8_t adjust;
    uint8_t attr;
    CameraModeFunc mode;
    CameraAdjustFunc adjustFunc;
    uint32_t framesSinceChange;
};

struct CameraSaveSlot {
    int32_t previousLevel;
    int16_t area;
    uint8_t attr;
    CameraModeFunc mode;
    CameraAdjustFunc adjustFunc;
    int8_t modeRow;
    int8_t adjust;
};

struct CameraMissionSave {
    int8_t level;
    int16_t area;
    uint8_t attr;
    int8_t modeRow;
    CameraModeFunc mode;
    int8_t adjust;
    CameraAdjustFunc adjustFunc;
};

struct CameraState {
    CameraSetting setting;
    CameraSaveSlot slots[kCameraLevelCount];
    int32_t missionActive;
    const CamEntry* missionEntry; // the mission area in force
    CameraMissionSave missionSave;
    const CamFile* file; // the act's camera file, or null
    int16_t act;
    int16_t levelNumber;
    int32_t startRow;        // -1 none
    int32_t startArea;       // the area entered when the camera is first placed; -1 none
    int32_t followParams[2]; // SetCameraFollowParams's pair
    int32_t returnRow;       // -1 none
    int32_t returnAdjust;
    uint32_t flags;
    uint32_t framesPlaced;
    uint32_t lookAround;
    int32_t playerIdle;
    VECTOR previousPlayer;
    VECTOR previousCamera;
    VECTOR cameraMove; // this frame's camera move
    int32_t enteredHigher;
    int32_t viewAngle;
    int32_t ready; // 1 after the first full update since placement
    VECTOR viewShift;
    int32_t holdState; // 0 none, 1 renewed this frame, 2 not renewed yet
    const ACTION* holdPair;
    float holdFrame;
    VECTOR ring[kCameraRingLength];
    int32_t ringIndex;
    TaskWork previous; // the camera task's work at the start of the update
    CameraParam param;
    CameraParam objectParam;
    CameraAdjustWork adjustWork;
    float distanceFactor;
    uint8_t lastOption; // CameraOptionFlag as last seen
    uint8_t skipWater;  // 1: the water test is skipped for one frame (a no-water volume holds the camera)
};

// The camera's block and pose record (zero at program start).
extern CameraState Camera;
extern CameraWork CamWork;

// The published camera option flag: bit 0 is the free-camera option of the pause menu. The stage state
// reset writes it directly; the camera sees a change on its next update and restarts the free camera.
extern uint8_t CameraOptionFlag;

// Setting operations -----------------------------------------------------------------------------------

// Area 0 at level 0 with entry 0's mode row, adjust 0, attribute bits 2, changed; no mission override.
void CameraResetSetting();
void CameraSetStartMode(int32_t row);
void CameraSetReturnMode(int32_t row, int32_t adjust);

// Push a setting at level 2 (refused above level 2); a second push replaces the pushed setting.
void CameraSetMode(int32_t row, int32_t adjust);
void CameraSetFunc(CameraModeFunc function, int32_t adjust, int32_t kind);
// The same at level 4 (refused only at level 5).
void CameraSetModeLocked(int32_t row, int32_t adjust);
void CameraSetFuncLocked(CameraModeFunc function, int32_t adjust, int32_t kind);
// Leave level 2 or 4; nothing at any other level (CameraRestore still clears the look-around counter).
void CameraRestore();
void CameraRestoreLocked();
// Two follow parameters a character hands the camera at its creation (Kipo: 4, 20).
void SetCameraFollowParams(int32_t a, int32_t b);
// Replaces the level-0 setting (ignored at other levels).
void CameraSetAreaMode(int32_t row, int32_t adjust);
// Enters area n whose mode row is `row`, saving the current setting in the slot of the row's level.
void CameraEnterArea(int32_t row, int32_t n);
// Leaves the current area back to the setting saved in the slot of the current level.
void CameraLeaveArea();

void CameraSetAdjust(int32_t n);
int32_t CameraGetAdjust();
int32_t CameraGetModeIndex();
// Area -1 with the row and its function; nothing else changes.
void CameraForceMode(int32_t row);
void CameraSetPoseKind(int32_t kind);
int32_t CameraIsPushed();
int32_t CameraIsLevel3();

uint32_t CameraGetFrameCount();
void CameraResetFrameCount();

int32_t CameraGetViewAngle();
void CameraResetViewAngle();
// Adds v to the view position for one frame.
void CameraShiftPosition(const VECTOR* v);

// An object drives the view with a camera motion; call every frame. 1 (and nothing done) when already
// renewed this frame; else installs the empty function the first time, renews the hold and returns 0.
// The setting is restored on the second frame after the last call.
int32_t CameraHoldForObject(const ACTION* pair, float frame);

// The hub fields' camera calls: the camera area the camera switches to when it is first placed (-1
// none), and the camera's land collision switched on with a settling period.
void CameraSetStartArea(int32_t area);
void CameraEnableCollision();

// The free camera's switches.
int32_t CameraAllowFree(int32_t flag);
void CameraSuspendFree();
void CameraAllowFreeAfterDelay();
void SetCameraOptionFlag(int32_t flag);
int32_t GetCameraOptionFlag();
// Marks bit 31 when CameraOptionFlag changed since the last call. Run at the start of every update.
void CameraSyncOptionFlag();
// The free-camera hold timer, counted down by the free camera.
int32_t& CameraFreeHoldTimer();

// The position ring: filled with player 1's position; updated after moves of more than 1.
void CameraHistoryInit();
void CameraHistoryUpdate();
// The entry k places before the next index (k from 1 to 50; others are brought into range).
const VECTOR* CameraHistoryGet(int32_t k);

// Writes the camera task's pose from CameraWork by the pose kind (CameraPose*).
void CameraApplyPoseKind(TaskWork* camera, int32_t kind);

// Parameters ------------------------------------------------------------------------------------------

// The parameter record of an entry's bytes 32 to 63 (a, b, second point, first point, value).
void CameraParamFromBytes(const uint8_t* bytes, CameraParam* out);
// The parameter record of the current area (area -1: the camera file header; -2 the mission entry).
void CameraParamFromArea(CameraParam* out);

// The entry of area n of the act's camera file, or null.
const CamEntry* CameraAreaEntry(int32_t n);
// The adjust byte and priority the setting operations read from the current area (21 and 0 without one).
int32_t CameraCurrentAreaAdjust();
int32_t CameraCurrentAreaPriority();

// Player 1 as the camera reads it ----------------------------------------------------------------------

TaskWork* CameraPlayerWork();
// Player 1's look height and second camera height (0 without its player record).
float CameraPlayerLookHeight();
float CameraPlayerSecondHeight();
// Player 1's position raised by its look height.
VECTOR CameraPlayerPoint();
// Player 1's speed (0 without its motion work).
VECTOR CameraPlayerSpeed();

// Small math ------------------------------------------------------------------------------------------

// Turns v in place as the matrix stack would after turns about the axes 'X', 'Y', 'Z' named in order
// (each with its angle, 0 skipped): the last named turn is applied to the point first.
void CameraTurn(VECTOR* v, const char* axes, int32_t a0, int32_t a1, int32_t a2);
// Radians to angle units (6.283184 a turn, truncated).
int32_t CameraAtan2(float y, float x);
float CameraDistance(const VECTOR& a, const VECTOR& b);
