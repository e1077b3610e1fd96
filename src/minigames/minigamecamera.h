// The mini-games' own camera functions, run as rows 46 and 47 of the camera mode table.
#pragma once

struct CameraParam;

// Row 46: the shooting game's closing orbit; row 47: its path camera (shootcamera.h starts them).
void MiniGameCameraA(CameraParam* param);
void MiniGameCameraB(CameraParam* param);
