// The camera task: one task of the stage (list level 0) that each logic frame decides which camera
// setting is in force (a camera area of the act's camera file, a setting pushed by an object or event,
// or the free camera), runs that setting's mode function, turns the pose into the task's position and
// angles, smooths it with the setting's adjust function and hands the view to the 3D library.
//
// The rest of the game reads the camera through CameraTaskWork (sound distances, range-out tests, screen
// projection, camera-relative stick input) and the view angle. The setting operations, the free-camera
// switches and the position ring are in camerastate.h, which this header brings in.
//
// Game thread only; the camera reads the pads, player 1 and the land, never the clock.
#pragma once
#include "collision/camerastate.h"
#include "gameview.h"

#include <cstdint>

struct ViewCamera;
struct TaskWork;
struct VECTOR;

// The camera task's TaskWork (CameraTaskWork) is declared in gameview.h, which this header brings in.

// Creates the camera task and binds the current act's camera layout (the per-act table of the stage
// load). Called by StageStart; nothing happens when the task pool is exhausted.
void CreateCameraTask();

// Adds n to the camera's act, binds that act's layout and resets the setting, while the stage mode
// allows act changes (CanChangeAct); otherwise nothing.
void CameraChangeAct(int32_t n);

// Stores the view angle (16-bit units) and sets the perspective; during mode rows 28 to 30 the argument
// is ignored and the angle goes to (or toward) 70 degrees instead.
void CameraSetViewAngle(int32_t angle);

// The camera distance scale of the settings (2.0 at run time); the first placement is 50 times it away.
void SetCameraDistanceFactor(float factor);

// The view the camera hands to the 3D library each frame; null while no camera runs.
const ViewCamera* GetCurrentViewCamera();

// Points the camera along the stage-clear path of the current level (the clear sequence).
void CameraStartClearPath();
// Places the camera at a fixed offset from player 1 (character 7's clear).
void CameraSetClearOffset();
