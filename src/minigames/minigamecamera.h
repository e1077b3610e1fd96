// The mini-games' own camera functions, run as rows 46 and 47 of the camera mode table.
#pragma once

struct CameraParam;

void MiniGameCameraA(CameraParam* param);
void MiniGameCameraB(CameraParam* param);
