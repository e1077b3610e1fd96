// The special rows of the camera mode table: the preset camera around a point that objects name (49),
// the boss cameras (50, 51, 53), the near follow (63), the look-around and over-the-shoulder views (64,
// 76), the first-person look (65), the replay approach along player 1's past positions (69 to 72) and
// the recorded path player (75).
//
// Each takes the CameraParam record and writes CameraWork as the other rows do. Objects name points
// through the camera point record; the bosses set the boss cameras' offsets and limits and the boss the
// cameras follow (BossState.trackedBoss). Table indices stay bounded: a missing recorded path restores
// the pushed setting at once, a null boss leaves the boss rows holding the pose. Game thread only; no clock.
#pragma once

#include "collision/camerastate.h"
#include "task.h"

#include <cstdint>

// The point record objects fill for rows 49 and 65 (and the point rows of the follow family): two
// points, a turn and two words whose use depends on the row. Row 49: in the pose list the first word
// points at the pose table (six floats a pose: position, target) and the second holds its count; in
// the pad-2 orbit the first points at the orbited point and the second at the VECTOR that receives the
// camera's position.
struct CameraPointRecord {
    VECTOR a;
    VECTOR b;
    ANGLE3 angles;
    TaskWord words[2];
};
extern CameraPointRecord CameraPoint;

// The preset camera's phase (row 49): 1 plays the pose list, 2 orbits the named point with pad 2, any
// other value the preset view. Its frame counter restarts with the phase.
inline constexpr int32_t kCameraPresetView = 0;
inline constexpr int32_t kCameraPresetPoseList = 1;
inline constexpr int32_t kCameraPresetPadOrbit = 2;
void CameraSetPresetPhase(int32_t phase);
int32_t CameraGetPresetPhase();

// The boss cameras' target offset (null: 0, 0, 0) and camera offset (null: 0, 15, 30); then the
// default follow vectors.
void CameraSetTargetOffset(const VECTOR* offset, const VECTOR* params);
// The per-axis turn acceleration limits (null: 72), turn speed limits (null: 509) and move clamps (null:
// 2.5, 1.5, 0; the x clamp serves x and z).
void CameraSetFollowVectors(const int32_t acceleration[3], const int32_t speed[3], const float clamp[3]);

// A recorded camera path: an end time and one key a time unit (angles y, x, z and a position).
struct CameraPathKey {
    int16_t angleY;
    int16_t angleX;
    int16_t angleZ;
    uint16_t reserved;
    VECTOR position;
};
struct CameraRecordedPath {
    float endTime;
    uint32_t keyCount;
    const CameraPathKey* keys;
};
// The recorded paths of a level and act.
struct CameraRecordedPathList {
    uint32_t count;
    const CameraRecordedPath* paths;
};

// The rows' functions.
void CamModePreset(CameraParam* param);      // 49
void CamModeBossPlace(CameraParam* param);   // 50
void CamModeBossFace(CameraParam* param);    // 51
void CamModeBossOffset(CameraParam* param);  // 53
void CamModeNearFollow(CameraParam* param);  // 63
void CamModeLookAround(CameraParam* param);  // 64
void CamModeFirstPerson(CameraParam* param); // 65
void CamModeReplay(CameraParam* param);      // 69 to 72
void CamModePathPlayer(CameraParam* param);  // 75
void CamModeShoulder(CameraParam* param);    // 76
