// The BREMMOCK battle camera: a camera function (CameraSetFunc, pose from eye and look-at) that keeps
// player 1 in the look-at point and carries the eye on a small object with a sphere of its own: behind
// the player against the machine while he is near it along z (within 90, away again beyond 100), along
// the yard toward the end beyond the boss otherwise, turned to the boss while it is knocked down, shaken
// on impacts, and never outside the yard.
//
// Plain game state; nothing reads the clock or the random generator. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct CameraParam;
struct Task;

struct BremmockCamState {
    const VECTOR* bossPosition;
    const ANGLE3* bossAngles;
    VECTOR* eyePosition; // the eye object's
    VECTOR player;
    int32_t close;
    int32_t sideChanged;
    int32_t focus;
    int32_t focusEye;
    int32_t side;
    int32_t eyeHeading;
    float eyeHeight;
    VECTOR wantedEye;
    VECTOR wantedLookAt;
    VECTOR eyeVelocity;
    VECTOR shakeOffset;
    VECTOR shakeVelocity;
};
extern BremmockCamState BremmockCam;

inline constexpr float kBremmockEyeX0 = -537.0f, kBremmockEyeX1 = -350.0f;
inline constexpr float kBremmockEyeZ0 = 910.0f, kBremmockEyeZ1 = 1500.0f, kBremmockEyeY0 = 2.5f;

// Resets the state, installs the camera function and creates the eye object at player 1.
void BremmockCamInit(const VECTOR* bossPosition, const ANGLE3* bossAngles);
void BremmockCameraFunc(CameraParam* param);
void BremmockCamShake(int32_t n);
void BremmockCamFocusBoss();
int32_t BremmockCamGetSide();
// The still centre of the intro orbit, 40 above the position; null when no task was free.
Task* BremmockOrbitPoint(const VECTOR* position);
