// The Q-407 mk2 fight camera (camera mode 55, bosscamera.h's row): a follow camera behind player 1 that
// keeps the boss in view (sub-modes 0 to 4), a boss watch (5) and two orbits of the boss (6, 7). The
// boss sets its sub-mode, lift and the player's speed and yaw each frame.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

enum : int32_t {
    kQ407Mk2CamFollow = 0,
    kQ407Mk2CamSettle = 1,
    kQ407Mk2CamTurn = 2,
    kQ407Mk2CamSweep = 3,
    kQ407Mk2CamFollowFar = 4,
    kQ407Mk2CamWatch = 5,
    kQ407Mk2CamOrbit = 6,
    kQ407Mk2CamOrbitOut = 7,
};

void Q407Mk2SetCameraMode(int32_t subMode);
int32_t Q407Mk2GetCameraMode();
void Q407Mk2SetCameraLift(float lift);
void Q407Mk2SetCameraPlayerInfo(float speed, int32_t yaw);
void Q407Mk2SetCameraShotsOut(int32_t flag);
// Starts following with the camera turned from player 1 toward the tracked position (kept, read every
// frame as the boss).
void Q407Mk2CameraStart(const VECTOR* position);
void Q407Mk2CameraInit();
int32_t Q407Mk2GetCameraYaw();
// |DiffAngle(camera yaw, boss-to-player yaw)|.
int32_t Q407Mk2CameraAngleGap();
