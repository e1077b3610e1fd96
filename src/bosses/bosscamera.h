// The bosses' own camera functions, run as rows of the camera mode table. The boss the boss camera rows
// (50 to 53) follow is BossState's tracked boss (bosses/bossstate.h).
#pragma once

struct CameraParam;

// Row 54: the final battle's lock-on camera.
void Nyru7CameraHook(CameraParam* param);
// Row 55: the Q-407 mk2 fight camera.
void Q407Mk2CameraFunc(CameraParam* param);
// Row 57: the OKKAVAN battle camera.
void OkkavanCameraMode(CameraParam* param);
