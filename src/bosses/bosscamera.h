// The bosses' own camera functions, run as rows of the camera mode table.
#pragma once

struct CameraParam;
struct TaskWork;

// The boss the boss camera rows (50 to 53) follow; set by the boss code, null without a boss.
extern TaskWork* BossTaskWork;

// Row 54: hands the frame to the current boss's camera routine.
void BossCameraStep(CameraParam* param);
// Rows 57 and 55.
void BossCameraA(CameraParam* param);
void BossCameraB(CameraParam* param);
